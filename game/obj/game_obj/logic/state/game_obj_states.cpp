/*
 * Drives one step of a field object's fight: look for a target, walk or close in on it, then
 * strike. Waiting, closing in and striking fetch their targeting and movement functions from a
 * table chosen by the unit's side, so one body serves both sides. Striking starts from the target
 * id held in the unit's data, not from a pointer passed between states.
 */
#include "game/obj/game_obj/logic/state/game_obj_states.h"

#include "game/logic/game/game_enum.h"
#include "game/obj/unit/state/enemy_team_states.h"
#include "game/obj/unit/state/my_team_states.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::game_obj_states {
namespace {

struct side_rules {
    unit* (*find_target)(unit&, bool);
    unit* (*get_unit_using_target_id)(int);
    bool (*move_x)(unit&, double, const unit&);
    int (*move_y)(unit&, double, const unit*, bool);
};

// Both tables are compile-time constants, so the returned reference never dangles; the side is
// asked again on each call.
const side_rules& rules_of(const unit& in_unit) {
    static constexpr side_rules MINE{my_team::find_target, my_team::get_unit_using_target_id, util_unit::move_x_my_item,
                                     my_team::move_y};
    static constexpr side_rules THEIRS{enemy_team::state_move_short_range::find_target,
                                       enemy_team::state_move_short_range::get_unit_using_target_id,
                                       util_unit::move_x_enemy_team, enemy_team::state_move_short_range::move_y};
    return in_unit.is_monster_side() ? THEIRS : MINE;
}

} // namespace

void state_find_target::execute(unit* in_unit, double) {
    if (rules_of(*in_unit).find_target(*in_unit, false)) in_unit->state_machine().change_state<state_attack>();
}

void state_move::act(unit& in_unit, double in_elapsed_time) {
    my_team::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, false);
    if (const unit* const target = my_team::find_target(in_unit, true))
        engage(in_unit, *target, state_attack::getInstance());
}

void state_move_short_range::act(unit& in_unit, double in_elapsed_time) {
    // The sideways result is ignored: the step along y is tried whatever move_x returned. A speed
    // of 100 over an elapsed time of 0.5 asks move_y for 50.
    const side_rules& rules = rules_of(in_unit);
    const unit* const target = rules.find_target(in_unit, true);
    if (!target) return;
    rules.move_x(in_unit, in_elapsed_time, *target);
    const int result = rules.move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    if (result == unit_enum::MOVE_Y_RESULT_FAIL_COLLISION) {
        engage(in_unit, *target, state_attack::getInstance());
    } else if (result == unit_enum::MOVE_Y_RESULT_FAIL_TARGET_WAIT && target->range() != game_enum::RANGE_TYPE_SHORT) {
        // A wait behind a target that is not short range drops that target and picks again at
        // once; behind a short-range one the unit keeps its target and tries again next step.
        in_unit.reset_target();
        rules.find_target(in_unit, true);
    }
}

void state_attack::act(unit& in_unit, double) {
    unit* const target = rules_of(in_unit).get_unit_using_target_id(in_unit.data().target_id);
    // keep_target comes first, so the cooltime is asked about only while the target still holds.
    if (keep_target(in_unit, target) && in_unit.is_attack_cooltime_ok()) in_unit.attack(target);
}

} // namespace packbound::obj::game_obj_states
