/*
 * Steps the player side's summoned objects through waiting, walking, closing in and striking, with
 * the hero's own targeting and y movement. Finding a target ends a wait or a walk, while closing
 * in goes on until a collision. The strike state then looks its target up by the stored id on each
 * step.
 */
#include "game/obj/game_obj/my_team/logic/state/game_obj_my_states.h"

#include "game/logic/game/game_enum.h"
#include "game/obj/hero/state/states.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::game_obj_my_team {
namespace {

/// The field objects walk and pick their targets as the hero does.
using hero_walk = hero_states::state_move_short_range;

} // namespace

void state_find_target::execute(unit::unit* in_unit, double) {
    if (hero_walk::find_target(*in_unit, false)) enter_state(*in_unit, &engine::instance<state_attack>());
}

void state_move::act(unit::unit& in_unit, double in_elapsed_time) {
    // It walks first with no target to stop for, and looks for one from the new position.
    hero_walk::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, false);
    if (hero_walk::find_target(in_unit, true)) enter_state(in_unit, &engine::instance<state_attack>());
}

void state_move_short_range::act(unit::unit& in_unit, double in_elapsed_time) {
    const unit::unit* const target = hero_walk::find_target(in_unit, true);
    if (!target) return;
    util_unit::getInstance().move_x_my_item(in_unit, in_elapsed_time, *target);
    const int result = hero_walk::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    // A collision means the target is reached, so striking starts at once.
    if (result == unit_enum::MOVE_Y_RESULT_FAIL_COLLISION) {
        enter_state(in_unit, &engine::instance<state_attack>());
    } else if (result == unit_enum::MOVE_Y_RESULT_FAIL_TARGET_WAIT && target->range() != game_enum::RANGE_TYPE_SHORT) {
        // Waiting behind a target that is not short range is given up for a fresh search; the
        // search result is not needed here, as the next step asks again.
        in_unit.reset_target();
        hero_walk::find_target(in_unit, true);
    }
}

// Outside a battle scene there is nobody to strike, and it keeps its target.
void state_attack::act(unit::unit& in_unit, double) {
    if (!battlefield::monsters()) return;
    unit::unit* const target = hero_walk::get_unit_using_target_id(in_unit.data().target_id);
    // keep_target runs on each step, even while the cooltime still holds back the blow.
    if (keep_target(in_unit, target) && in_unit.is_attack_cooltime_ok()) in_unit.attack(target);
}

} // namespace packbound::obj::game_obj_my_team
