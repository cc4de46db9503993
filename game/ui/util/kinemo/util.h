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
    /// `in_add_order` -1 puts it on top of the parent, any other value at that child index.
    static decoration* init_deco(engine::container* in_parent, std::string in_filename, std::string in_armature_name,
                                 double in_x, double in_y, bool in_is_enable_touch_ani, double in_scale_x = 1,
                                 double in_scale_y = 1, std::string in_bone_name = {}, std::string in_texture_name = {},
                                 engine::callback<decoration*> in_complete_callback = {}, int in_add_order = -1,
                                 bool in_play_after_init = true);

    static bool set_visible_deco(decoration* in_deco, bool in_visible);
    /// Empties it, if there is one, and takes it off its parent: `deco_ = clear_deco(deco_)`.
    static decoration* clear_deco(decoration* in_deco);
    /// Puts the bottom centre of a figure's rectangle at the point.
    static bool set_deco_pos(decoration* in_deco, double in_x, double in_y, double in_offset_x, double in_offset_y,
                             double in_offset_w, double in_offset_h);
};

} // namespace ui::util::kinemo

using deco_util = ui::util::kinemo::util;

} // namespace packbound
