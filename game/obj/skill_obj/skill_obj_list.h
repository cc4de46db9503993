#pragma once

#include <vector>

#include "engine/vexel/sprite.h"
#include "game/obj/skill_obj/skill_obj_manager.h"

namespace packbound::obj {

class skill_obj_abstract;

/// The battle's layer of skill animations. Each applies its cast at its hit; the list drops it when it is done.
class skill_obj_list : public engine::sprite {
public:
    skill_obj_list();
    ~skill_obj_list() override;

    /// Shows a cast, or applies it at once when its skill has no animation. False when it comes to nothing.
    bool make_item(const skill_obj_data& in_obj_data);
    /// Moves the animations on, beside the shared clock.
    bool update(double in_time_elapsed);
    /// Casts that have not landed yet never will.
    void reset();

protected:
    void on_dispose() override;

private:
    std::vector<engine::ref<skill_obj_abstract>> obj_vec_;
    bool did_remove_current_frame_ = false;
};

} // namespace packbound::obj
