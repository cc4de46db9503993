#pragma once

#include "engine/vexel/sprite.h"
#include "game/obj/skill_obj/skill_obj_manager.h"

namespace packbound::obj {

/// The battle's layer of skill animations. Each applies its cast at its hit and then removes itself.
class skill_obj_list : public engine::sprite {
public:
    skill_obj_list() { set_touchable(false); }

    /// Shows a cast, or applies it at once when its skill has no animation. False when it comes to nothing.
    bool make_item(const skill_obj_data& in_cast);
    /// Moves the animations on, beside the shared clock.
    bool update(double in_elapsed_time);
    /// Casts that have not landed yet never will.
    void reset() { remove_children(true); }
};

} // namespace packbound::obj
