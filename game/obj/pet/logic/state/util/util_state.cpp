/*
 * Picks the enemy that a unit goes for and tells whether somebody on its own side blocks its way.
 * The search gathers candidates, gives up when none is within reach, and then runs through them
 * once, keeping the best so far by comparing pairs: range type first, then the vertical distance
 * for ranged enemies, then the rule for enemies in one row.
 */
#include "game/obj/pet/logic/state/util/util_state.h"
#include "game/obj/monster/ui/monster.h"

#include <algorithm>
#include <cmath>

#include "game/logic/game/game_enum.h"
#include "game/logic/util/chance.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/targeting.h"

namespace packbound::obj::my_team {
namespace {

bool is_melee(const unit::unit& in_unit) { return in_unit.range() == game_enum::RANGE_TYPE_SHORT; }

/// Melee fighters who share their row spread out over the nearest enemies instead of all going for the weakest. The
/// hero and every pet of the list count, also pets that sit the fight out.
bool has_melee_company(const unit::unit& in_unit) {
    if (!is_melee(in_unit)) return false;
    const auto is_melee_member = [](const unit::unit* in_member) {
        return !in_member->is_dead() && is_melee(*in_member);
    };
    int count = battlefield::get_hero() && is_melee_member(battlefield::get_hero()) ? 1 : 0;
    if (battlefield::pets())
        for (const auto& mate : battlefield::pets()->items()) count += is_melee_member(mate.get()) ? 1 : 0;
    // The unit itself is counted as hero or pet, so company begins at two: a melee hero and one
    // melee pet give 2, a lone melee pet gives 1.
    return count > 1;
}

bool is_better(const unit::unit& in_unit, const unit::unit& in_candidate, const unit::unit& in_best,
               bool in_has_company) {
    if (in_candidate.is_clocking() || game_enum::is_near_range(in_best.range(), in_candidate.range())) return false;
    if (game_enum::is_near_range(in_candidate.range(), in_best.range())) return true;

    const auto dy = [&in_unit](const unit::unit& in_enemy) { return std::abs(in_unit.origin_y() - in_enemy.y()); };
    const bool is_ranged = !is_melee(in_candidate);
    if (is_ranged && dy(in_candidate) > dy(in_best)) return false;
    // The best may be clocking, because find_target takes its first candidate without a
    // comparison. For ranged enemies and an origin_y of 600, a candidate at 540 beats a best at
    // 500, as 60 is less than 100.
    if (in_best.is_clocking() || (is_ranged && dy(in_candidate) < dy(in_best))) return true;
    return targeting::wins_in_row(in_unit, in_candidate, in_best, in_has_company);
}

} // namespace

unit::unit* util_state::find_target(const unit::unit& in_unit, bool in_is_force) {
    const unit_vec candidates = targeting::get_candidates(battlefield::enemy_side());
    if (candidates.empty()) return nullptr;
    // The draw comes before the range test, so reach does not limit it.
    if (is_martin_mini(in_unit)) return chance::any_of(candidates);

    // A smaller y is farther off: with origin_y 600 and reach 200 the limit is 400, so an enemy at
    // 450 counts and one at 380 does not. A forced search takes 0 as the limit and skips the range
    // test.
    double top = in_is_force ? 0 : in_unit.origin_y() - reach(in_unit);
    if (!in_is_force && !is_exist_in_range(top, candidates)) return nullptr;
    // The shift follows the range test, so it affects which enemy is chosen, not whether the
    // search goes on.
    if (is_melee(in_unit)) top -= game_enum::RANGE_SHORT_OFFSET;

    const bool has_company = has_melee_company(in_unit);
    unit::unit* best = nullptr;
    for (unit::unit* candidate : candidates) {
        const auto* const monster = monster::monster_of(candidate);
        // The range test does not look at hiding, so the result can still be null when the enemies
        // within reach are all hiding.
        if ((monster && monster->is_hiding()) || candidate->y() < top) continue;
        if (!best || is_better(in_unit, *candidate, *best, has_company)) best = candidate;
    }
    return best;
}

bool util_state::is_exist_in_range(double in_top, const unit_vec& in_units) {
    return std::any_of(in_units.begin(), in_units.end(), [in_top](const unit::unit* in_enemy) {
        return in_enemy && !in_enemy->is_dead() && in_enemy->y() >= in_top;
    });
}

// Pets that sit the fight out still stand in the way.
bool util_state::check_collision_x(const unit::unit& in_unit, int /*in_target_id*/) {
    const unit_vec others = battlefield::my_side(true);
    return std::any_of(others.begin(), others.end(), [&in_unit](const unit::unit* in_other) {
        return battlefield::is_in_the_way(in_unit, *in_other);
    });
}

} // namespace packbound::obj::my_team
