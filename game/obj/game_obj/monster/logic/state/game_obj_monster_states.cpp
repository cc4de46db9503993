/*
 * Steps the enemy side's summoned objects through waiting, closing in and striking, borrowing the
 * target search and the y movement of the monsters' short-range state. A found target or a
 * collision on the way leads to the strike state, which looks the target up by its stored id on
 * each step.
 */
#include "game/obj/game_obj/monster/logic/state/game_obj_monster_states.h"

#include "game/obj/game_obj/ui/game_obj.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::game_obj_enemy_team {
namespace {

using approach = enemy_team::state_move_short_range;

} // namespace

// A null pointer gives false as well, since dynamic_cast passes null through.
bool is_field_object(const unit::unit* in_unit) { return dynamic_cast<const game_obj::game_obj*>(in_unit); }

void state_find_target::enter(unit::unit* in_unit) {
    if (takes(in_unit)) in_unit->ani_idle();
}

void state_find_target::execute(unit::unit* in_unit, double) {
    // This state overrides enter and execute whole, so both must ask takes themselves before
    // touching the unit.
    if (takes(in_unit) && approach::find_target(*in_unit, false))
        enter_state(*in_unit, &engine::instance<state_attack>());
}

void state_move_short_range::act(unit::unit& in_unit, double in_elapsed_time) {
    const unit::unit* const target = approach::find_target(in_unit, true);
    if (!target) return;
    util_unit::getInstance().move_x_enemy_team(in_unit, in_elapsed_time, *target);
    // Only a collision starts the strike; after any other result the object stays in this state
    // and tries again next step.
    if (approach::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false) ==
        unit_enum::MOVE_Y_RESULT_FAIL_COLLISION)
        engage(in_unit, *target, state_attack::getInstance());
}

void state_attack::advance_timers(unit::unit& in_unit, double in_elapsed_time) const {
    in_unit.update_cooltime(in_elapsed_time);
}

void state_attack::act(unit::unit& in_unit, double) {
    unit::unit* const target = approach::get_unit_using_target_id(in_unit.data().target_id);
    if (keep_target(in_unit, target) && in_unit.is_attack_cooltime_ok()) in_unit.attack(target);
}

} // namespace packbound::obj::game_obj_enemy_team
