#pragma once

#include <optional>
#include <string>

#include "game/common_lib/kinemo_loader/armature_data.h"
#include "game/ui/vexel/decoration.h"

namespace packbound {

namespace ui::util::kinemo {

/// Makes, places and takes down skeleton decorations. Never made: all its members are static.
class util {
public:
    util() = delete;

    /// Builds the armature of that name from the data cached under it, stopped unless told not to; none when no data
    /// of that name is cached. The skeleton factory hands every armature out through it.
    static std::optional<armature_data> set_armature(const std::string& in_armature_name, bool in_need_stop_ani = true);

    /// Adds a decoration of a file such as "kinemo/game_ui/select_arrow"; it starts loading a moment later.
    /// The callback runs when it has loaded, and when its file was read and never built; a file that cannot be read
    /// never calls it.
    static decoration* init_deco(engine::container* in_parent, std::string in_filename, double in_x, double in_y,
                                 deco_options in_options = {}, engine::callback<decoration*> in_complete_callback = {});

    static bool set_visible_deco(decoration* in_deco, bool in_visible);
    /// Puts the bottom centre of a figure's rectangle at the point.
    static bool set_deco_pos(decoration* in_deco, double in_x, double in_y, const engine::rect& in_offset);
    /// Empties it, if there is one, and takes it off its parent: `deco_ = clear_deco(deco_)`.
    static decoration* clear_deco(decoration* in_deco);
};

} // namespace ui::util::kinemo

using deco_util = ui::util::kinemo::util;

} // namespace packbound
