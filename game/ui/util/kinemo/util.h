#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound {

/// Makes, places and takes down skeleton decorations.
namespace ui::util::kinemo::util {

/// Adds a decoration of a file such as "kinemo/game_ui/select_arrow"; it starts loading a moment later.
/// The callback runs when it has loaded, and when its file was read and never built; a file that cannot be read
/// never calls it.
decoration* init_deco(engine::container* in_parent, std::string in_filename, double in_x, double in_y,
                      deco_options in_options = {}, engine::callback<decoration*> in_complete_callback = {});

bool set_visible_deco(decoration* in_deco, bool in_visible);
/// Puts the bottom centre of a figure's rectangle at the point.
bool set_deco_pos(decoration* in_deco, double in_x, double in_y, const engine::rect& in_offset);
/// Disposes it, if there is one: `deco_ = clear_deco(deco_)`.
decoration* clear_deco(decoration* in_deco);

} // namespace ui::util::kinemo::util

namespace deco_util = ui::util::kinemo::util;

} // namespace packbound
