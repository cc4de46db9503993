/*
 * Runs the walking and striking of the player's side, which advances towards smaller y. The
 * walking states pair find_target with move_y: the ranged one steps first and then looks for an
 * enemy within reach, the melee one picks a target anywhere and closes in on it. Both engage with
 * state_attack, which sends the fighter walking again when it is below the screen or its melee
 * target drifts aside. The states share the target through data().target_id, and target_dist_x
 * holds the last sideways gap that was followed.
 */
#include "game/obj/unit/state/my_team_states.h"

#include <algorithm>
#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/chance.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/state/targeting.h"
#include "game/obj/unit/util/util_unit.h"

namespace packbound::obj::my_team {
namespace {

using namespace unit_enum;

bool is_melee(const unit& in_unit) { return in_unit.range() == game_enum::RANGE_TYPE_SHORT; }
bool is_below_screen(const unit& in_unit) { return in_unit.y() > enums::HEIGHT(); }
/// An enemy whose feet are at or below this y is within reach.
double reach_line(const unit& in_unit) { return in_unit.origin_y() - in_unit.reach(); }

/// Melee fighters who share their row spread out over the nearest enemies instead of all going for the weakest.
bool has_melee_company(const unit& in_unit) {
    const unit_vec side = battlefield::my_side();
    const auto is_melee_member = [](const unit* in_member) {
        return !in_member->is_dead() && !in_member->is_field_obj() && is_melee(*in_member);
    };
    // The count must reach two, so a fighter that is itself in the list needs one more living
    // melee member beside it.
    return is_melee(in_unit) && std::count_if(side.begin(), side.end(), is_melee_member) > 1;
}

// The order of the tests is the ranking: a cloaked candidate never replaces the best, then the
// range type decides, then distance for ranged candidates, and wins_in_row settles the rest. For a
// fighter at origin_y 500, a ranged candidate at y 300 is 200 away and loses to a best of the same
// range type at y 350, which is 150 away.
bool is_better(const unit& in_unit, const unit& in_candidate, const unit& in_best, bool in_has_company) {
    if (in_candidate.is_clocking() || game_enum::is_near_range(in_best.range(), in_candidate.range())) return false;
    if (game_enum::is_near_range(in_candidate.range(), in_best.range())) return true;

    const auto dy = [&in_unit](const unit& in_enemy) { return std::abs(in_unit.origin_y() - in_enemy.y()); };
    const bool is_ranged = !is_melee(in_candidate);
    if (is_ranged && dy(in_candidate) > dy(in_best)) return false;
    // A cloaked best gives way here, but only to a candidate that has passed the range and
    // distance tests above.
    if (in_best.is_clocking() || (is_ranged && dy(in_candidate) < dy(in_best))) return true;
    return targeting::wins_in_row(in_unit, in_candidate, in_best, in_has_company);
}

/// A melee fighter goes after a target that has drifted aside.
bool follow_drift(unit& in_unit, const unit& in_target) {
    const int gap = util_unit::calc_dist_x_interval(in_unit, in_target);
    // Only a gap wider than the stored one counts. If 40 is stored and 55 is measured, with 55 not
    // under DIST_X_MIN, 55 is stored and the fighter walks; a later 55 no longer triggers it, so
    // it can strike.
    if (!is_melee(in_unit) || gap < DIST_X_MIN || gap <= in_unit.data().target_dist_x) return false;
    in_unit.data().target_dist_x = gap;
    in_unit.face(in_target);
    in_unit.set_move();
    return true;
}

} // namespace

unit* choose_target(const unit& in_unit, bool in_is_force) {
    const unit_vec candidates = targeting::get_candidates(battlefield::enemy_side());
    if (candidates.empty()) return nullptr;
    // The random pick ignores reach, force and hiding; it relies on the check for an empty list
    // above.
    if (in_unit.is_martin_mini()) return chance::any_of(candidates);

    double top = in_is_force ? 0 : reach_line(in_unit);
    // Captures top by reference, so the change to top below also applies in the loop.
    const auto is_within = [&top](const unit* in_enemy) { return in_enemy->y() >= top; };
    // This gate uses the plain reach line. With origin_y 500 and reach 100, a lone enemy at y 390
    // gives null, while one at 420 opens the search. Hiding enemies count here but are skipped in
    // the loop, so the result can still be null.
    if (!in_is_force && std::none_of(candidates.begin(), candidates.end(), is_within)) return nullptr;
    if (is_melee(in_unit)) top -= game_enum::RANGE_SHORT_OFFSET;

    const bool has_company = has_melee_company(in_unit);
    unit* best = nullptr;
    for (unit* candidate : candidates) {
        if (candidate->is_hiding() || !is_within(candidate)) continue;
        // The first eligible enemy is taken without comparison, so even a cloaked one can be
        // chosen when nothing replaces it.
        if (!best || is_better(in_unit, *candidate, *best, has_company)) best = candidate;
    }
    return best;
}

unit* get_unit_using_target_id(int in_id) {
    if (in_id == -1) return nullptr;
    unit* found = battlefield::monsters() ? battlefield::monsters()->get_item_using_id(in_id) : nullptr;
    return found || !battlefield::enemy_objs() ? found : battlefield::enemy_objs()->get_item_using_id(in_id);
}

unit* find_target(unit& in_unit, bool in_is_force) {
    if (unit* kept = get_unit_using_target_id(in_unit.data().target_id); kept && !kept->is_dead()) return kept;
    unit* chosen = choose_target(in_unit, in_is_force);
    // A choice that set_attack_target turns down is reported as no target, so callers do not
    // engage it.
    return in_unit.set_attack_target(chosen) ? chosen : nullptr;
}

int move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force) {
    // Below the screen every check is skipped, so a fighter walks into view whatever its target or
    // the monsters do.
    if (!is_below_screen(in_unit)) {
        if (!in_target && !in_is_force) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
        const double line = in_unit.is_martin_mini() ? in_unit.origin_y() : reach_line(in_unit);
        // With origin_y 500 and reach 100 the line is 400: a target at y 410 is in reach and stops
        // the walk, one at exactly 400 does not.
        if (in_target && line < in_target->y()) return MOVE_Y_RESULT_FAIL_COLLISION;

        const monster_list* monsters = battlefield::monsters();
        if (!monsters) return MOVE_Y_RESULT_FAIL_TARGET_IS_NULL;
        // A visible melee target is approached even past other monsters in reach; otherwise any
        // living monster at or beyond the line makes the fighter wait.
        const bool is_charging =
            in_unit.is_martin_mini() || (in_target && is_melee(*in_target) && !in_target->is_clocking());
        const auto is_in_reach = [line](const unit& in_monster) {
            return !in_monster.is_dead() && in_monster.y() >= line;
        };
        if (!is_charging && monsters->find(is_in_reach)) return MOVE_Y_RESULT_FAIL_TARGET_WAIT;
    }
    in_unit.set_y(in_unit.y() - in_distance);
    return MOVE_Y_RESULT_OK;
}

void state_move::act(unit& in_unit, double in_elapsed_time) {
    // The result can be ignored: if a monster in reach held the step back, the search below is
    // what may pick it.
    move_y(in_unit, in_unit.move_vel() * in_elapsed_time, nullptr, true);
    if (const unit* target = find_target(in_unit, false)) engage(in_unit, *target, state_attack::getInstance());
}

void state_move_short_range::act(unit& in_unit, double in_elapsed_time) {
    const unit* target = find_target(in_unit, true);
    if (!target) return;
    const bool did_step_aside = util_unit::move_x_my_item(in_unit, in_elapsed_time, *target);
    const int result = move_y(in_unit, in_unit.move_vel() * in_elapsed_time, target, false);
    if (result == MOVE_Y_RESULT_FAIL_TARGET_WAIT && !is_melee(*target)) {
        // Another monster is in reach while the ranged target is not, so the old target is dropped
        // and the choice made again. The fighter does not engage in this call.
        in_unit.reset_target();
        find_target(in_unit, true);
    } else if (result == MOVE_Y_RESULT_FAIL_COLLISION && !did_step_aside) {
        engage(in_unit, *target, state_attack::getInstance());
    }
}

void state_attack::act(unit& in_unit, double) {
    if (is_below_screen(in_unit)) {
        in_unit.set_move();
        return;
    }
    unit* target = get_unit_using_target_id(in_unit.data().target_id);
    // keep_target comes first because the target may be null or dead. Drift is checked before the
    // cooldown, so a fighter follows its target even while it cannot strike yet.
    if (keep_target(in_unit, target) && !follow_drift(in_unit, *target) && in_unit.is_attack_cooltime_ok())
        in_unit.attack(target);
}

} // namespace packbound::obj::my_team
