/*
 * Moves the player's fighters up the field, where y shrinks, and switches them between walking and
 * striking. A walking state finds a target, takes a step and engages once the target is in reach;
 * the striking state sends the fighter walking again when it has to follow. Between turns the
 * target is kept as an id in the fighter's data and looked up anew, so no state holds a pointer to
 * a unit that may be gone.
 */
#include "game/obj/hero/state/my_team_states.h"

#include <algorithm>
#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/state/util/util_state.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::my_team {
namespace {

using namespace unit_enum;

bool is_melee(const unit::unit& in_unit) { return in_unit.range() == game_enum::RANGE_TYPE_SHORT; }
bool is_below_screen(const unit::unit& in_unit) { return in_unit.y() > enums::HEIGHT(); }
/// An enemy whose feet are at or below this y is within reach.
double reach_line(const unit::unit& in_unit) { return in_unit.origin_y() - reach(in_unit); }

} // namespace

// The widest gap so far is remembered, so a fighter is sent off only when the target drifts
// further. With 30 remembered, a gap of 30 does nothing, while 31 sets it walking if that is at
// least `DIST_X_MIN`.
bool walk::check_dist_x_interval_short_range(unit::unit& in_unit, const unit::unit& in_target) {
    const int gap = util_unit::getInstance().calc_dist_x_interval(in_unit, in_target);
    if (!is_melee(in_unit) || gap < DIST_X_MIN || gap <= in_unit.data().target_dist_x) return false;
    in_unit.data().target_dist_x = gap;
    face(in_unit, in_target);
    in_unit.set_move();
    return true;
}

// Monsters are searched before enemy objects. The unit found may be dead, so callers check that
// themselves.
unit::unit* walk::get_unit_using_target_id(int in_id) {
    if (in_id == -1) return nullptr;
    unit::unit* found = battlefield::monsters() ? battlefield::monsters()->get_item_using_id(in_id) : nullptr;
    return found || !battlefield::enemy_objs() ? found : battlefield::enemy_objs()->get_item_using_id(in_id);
}

// `in_is_force` matters only for a new choice; a living target is kept whatever it says. A choice
// that the fighter refuses counts as no target.
unit::unit* walk::find_target(unit::unit& in_unit, bool in_is_force) {
    if (unit::unit* kept = get_unit_using_target_id(in_unit.data().target_id); kept && !kept->is_dead()) return kept;
    unit::unit* chosen = util_state::find_target(in_unit, in_is_force);
    return in_unit.set_attack_target(chosen) ? chosen : nullptr;
}

int walk::move_y(unit::unit& in_unit, double in_distance, const unit::unit* in_target, bool in_is_force) {
    // A fighter still below the screen skips every check and simply walks in.
    if (!is_below_screen(in_unit)) {
        if (!in_target && !in_is_force) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
        const double line = is_martin_mini(in_unit) ? in_unit.origin_y() : reach_line(in_unit);
        // With an origin of 500 and a reach of 100 the line is 400: a target at 420 stops the
        // step, one at exactly 400 does not yet.
        if (in_target && line < in_target->y()) return MOVE_Y_RESULT_FAIL_COLLISION;

        const monster_list* monsters = battlefield::monsters();
        if (!monsters) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
        // A charging fighter walks past other monsters in reach; the rest wait for them. Without a
        // target only the `is_martin_mini` case charges, which is how a forced ranged walk comes
        // to a stop.
        const bool is_charging =
            is_martin_mini(in_unit) || (in_target && is_melee(*in_target) && !in_target->is_clocking());
        const auto is_in_reach = [line](const unit::unit& in_monster) {
            return !in_monster.is_dead() && in_monster.y() >= line;
        };
        if (!is_charging && find_unit(*monsters, is_in_reach)) return MOVE_Y_RESULT_FAIL_TARGET_WAIT;
    }
    in_unit.set_y(in_unit.y() - in_distance);
    return MOVE_Y_RESULT_OK;
}

void state_walking_ranged::act(unit::unit& in_unit, double in_elapsed_time) {
    // The result is not needed: a blocked fighter still looks for a target below.
    walk::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, true);
    if (const unit::unit* target = walk::find_target(in_unit, false)) engage(in_unit, *target, attack_state());
}

void state_walking_melee::act(unit::unit& in_unit, double in_elapsed_time) {
    const unit::unit* target = walk::find_target(in_unit, true);
    if (!target) return;
    const bool did_step_aside = util_unit::getInstance().move_x_my_item(in_unit, in_elapsed_time, *target);
    const int result = walk::move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    // Some other monster is in reach while the target is not, so the far target is dropped. The
    // new choice is stored in the fighter and used from the next turn.
    if (result == MOVE_Y_RESULT_FAIL_TARGET_WAIT && !is_melee(*target)) {
        in_unit.reset_target();
        walk::find_target(in_unit, true);
    } else if (result == MOVE_Y_RESULT_FAIL_COLLISION && !did_step_aside) {
        // Striking waits for a turn without a sideways step, so the fighter has lined up first.
        engage(in_unit, *target, attack_state());
    }
}

void state_striking_up::act(unit::unit& in_unit, double) {
    if (is_below_screen(in_unit)) {
        in_unit.set_move();
        return;
    }
    unit::unit* target = walk::get_unit_using_target_id(in_unit.data().target_id);
    // The order counts: `keep_target` guards the dereference after it, and a fighter just sent
    // walking must not strike in the same turn.
    if (keep_target(in_unit, target) && !walk::check_dist_x_interval_short_range(in_unit, *target) &&
        in_unit.is_attack_cooltime_ok())
        in_unit.attack(target);
}

} // namespace packbound::obj::my_team
