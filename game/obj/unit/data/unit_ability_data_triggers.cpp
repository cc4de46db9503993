/*
 * Each method hands its arguments unchanged to the function of the same name in ability_triggers
 * and returns that function's result as it is. No method here reads the set it is called on, so
 * the fighter concerned is the one passed in, even when the set belongs to another. The methods
 * can be const because the set stays untouched, though a trigger may still change a fighter that
 * it gets by mutable reference.
 */
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/data/unit_ability_data.h"

// The triggers as operations of a fighter's ability set. The rules themselves are in ability_reactions.cpp and
// timed_abilities.cpp.
namespace packbound::obj {

// The other fighter comes as a pointer and is not checked here, so a null one reaches the trigger
// as it is. Damage and skill index are likewise passed on without a range check.
bool unit_ability_data::use_ability_when_hurt(unit::unit& in_unit, unit::unit* in_from, int in_damage,
                                              int in_skill_index) const {
    return ability_triggers::use_ability_when_hurt(in_unit, in_from, in_damage, in_skill_index);
}

// The mutable fighter comes first and the const one second. Both have the same class, so swapped
// arguments still compile when the caller holds two mutable fighters.
bool unit_ability_data::use_ability_blood_sucking(unit::unit& in_to, const unit::unit& in_from, int in_damage) const {
    return ability_triggers::use_ability_blood_sucking(in_to, in_from, in_damage);
}

// This trigger yields an optional_effect where the others yield a bool, and it takes its fighter
// const, so the caller gets the outcome from the returned value.
optional_effect unit_ability_data::use_ability_attack(const unit::unit& in_unit) const {
    return ability_triggers::use_ability_attack(in_unit);
}

// The target list is passed by reference rather than copied, and an empty one is passed on too.
bool unit_ability_data::use_ability_heal_when_shield_use(unit::unit& in_caster, const unit_vec& in_targets) const {
    return ability_triggers::use_ability_heal_when_shield_use(in_caster, in_targets);
}

bool unit_ability_data::use_ability_skill_dragons_claw_all(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_dragons_claw_all(in_unit);
}

bool unit_ability_data::use_ability_skill_sword_judge_all(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_sword_judge_all(in_unit);
}

bool unit_ability_data::use_ability_berserker_mode(unit::unit& in_unit) const {
    return ability_triggers::use_ability_berserker_mode(in_unit);
}

bool unit_ability_data::use_ability_martin_mini_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_martin_mini_appear(in_unit);
}

bool unit_ability_data::use_ability_skill_sonata(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_sonata(in_unit);
}

bool unit_ability_data::use_ability_skill_bleeding_all(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_bleeding_all(in_unit);
}

bool unit_ability_data::use_ability_skill_heal_wood(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_heal_wood(in_unit);
}

bool unit_ability_data::use_ability_skill_dragons_claw(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_dragons_claw(in_unit);
}

bool unit_ability_data::use_ability_martin_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_martin_appear(in_unit);
}

// This and use_ability_heal_self_cooltime2 forward to two separate triggers, so calling one does
// not run the other from here.
bool unit_ability_data::use_ability_heal_self_cooltime(unit::unit& in_unit) const {
    return ability_triggers::use_ability_heal_self_cooltime(in_unit);
}

bool unit_ability_data::use_ability_skill_dragon_fire_varid(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_dragon_fire_varid(in_unit);
}

bool unit_ability_data::use_ability_skill_time_slow(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_time_slow(in_unit);
}

// skeleton_master::start_move calls the trigger in ability_triggers directly, once after each
// reset, and ignores its result. Code added to this method would not run for that call.
bool unit_ability_data::use_ability_skeleton_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skeleton_appear(in_unit);
}

bool unit_ability_data::use_ability_varid_ghost_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_varid_ghost_appear(in_unit);
}

bool unit_ability_data::use_ability_skill_time_stop_all(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_time_stop_all(in_unit);
}

bool unit_ability_data::use_ability_skill_fireball(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_fireball(in_unit);
}

bool unit_ability_data::use_ability_skill_pink_plare(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_pink_plare(in_unit);
}

bool unit_ability_data::use_ability_skeleton_berserker_mode(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skeleton_berserker_mode(in_unit);
}

bool unit_ability_data::use_ability_bomb_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_bomb_appear(in_unit);
}

bool unit_ability_data::use_ability_heal_self_cooltime2(unit::unit& in_unit) const {
    return ability_triggers::use_ability_heal_self_cooltime2(in_unit);
}

bool unit_ability_data::use_ability_judice_appear(unit::unit& in_unit) const {
    return ability_triggers::use_ability_judice_appear(in_unit);
}

bool unit_ability_data::use_ability_elly_berserker_mode(unit::unit& in_unit) const {
    return ability_triggers::use_ability_elly_berserker_mode(in_unit);
}

bool unit_ability_data::use_ability_skill_bubble_prison(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_bubble_prison(in_unit);
}

bool unit_ability_data::use_ability_skill_attack_speed_up_all(unit::unit& in_unit) const {
    return ability_triggers::use_ability_skill_attack_speed_up_all(in_unit);
}

} // namespace packbound::obj
