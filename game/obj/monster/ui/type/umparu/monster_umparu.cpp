#include "game/obj/monster/ui/type/umparu/monster_umparu.h"

#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/type/umparu/unit_model_umparu.h"

namespace packbound::obj {

engine::ref<unit_model> monster_umparu::init_model() const { return engine::make<unit_model_umparu>(); }

bool monster_umparu::use_skill() {
    if (is_dead()) return false;
    is_skill_ing_ = true;
    if (attack_target_vec_.empty()) {
        if (unit* target = enemy_team::state_move_short_range::get_unit_using_target_id(data_.target_id))
            attack_target_vec_.emplace_back(target);
    }
    attack_internal(false, -1);
    return true;
}

// A stun that cuts the skill short ends its critical hits too: they last only while it casts.
bool monster_umparu::is_critical() const {
    return (is_skill_ing_ && is_in<enemy_team::state_use_skill>(*this)) || monster::monster::is_critical();
}

void monster_umparu::onSkillAniEnd() {
    is_skill_ing_ = false;
    attack_target_reset();
    monster::monster::onSkillAniEnd();
}

} // namespace packbound::obj
