/*
 * Chooses an opponent for a fighter of the enemy side. The candidates are gathered afresh, a reach
 * line decides whether there is anyone to choose from, and a single pass then keeps the best one.
 * Vertical positions grow down the field, so an opponent is within reach when its top edge lies at
 * or above the line.
 */
#include "game/obj/monster/logic/state/util/util_state.h"

#include <algorithm>
#include <utility>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/chance.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/targeting.h"

namespace packbound::obj::enemy_team {
namespace {

bool is_melee(const unit::unit& in_unit) { return in_unit.range() == game_enum::RANGE_TYPE_SHORT; }

/// The living monsters of the searcher's row, the searcher among them.
int count_same_range(const unit::unit& in_unit) {
    // A row is a shared range value. The searcher counts itself, so company means a count above
    // one; without a list the answer is 0 and it counts as alone.
    const monster_list* monsters = battlefield::monsters();
    if (!monsters) return 0;
    return static_cast<int>(
        std::count_if(monsters->data().begin(), monsters->data().end(), [&in_unit](const monster::monster* in_monster) {
            return !in_monster->is_dead() && in_monster->range() == in_unit.range();
        }));
}

bool is_better(const unit::unit& in_unit, const unit::unit& in_candidate, const unit::unit& in_best,
               bool in_has_company) {
    // A cloaked candidate, or one in a farther row than the current best, does not take its place.
    // After that a nearer row wins, then any rival to a cloaked best, and wins_in_row settles the
    // rest.
    if (in_candidate.is_clocking() || game_enum::is_near_range(in_best.range(), in_candidate.range())) return false;
    return game_enum::is_near_range(in_candidate.range(), in_best.range()) || in_best.is_clocking() ||
           targeting::wins_in_row(in_unit, in_candidate, in_best, in_has_company);
}

} // namespace

unit::unit* util_state::find_target(const unit::unit& in_unit, bool in_is_force) {
    const unit_vec candidates = get_target_vec();
    if (candidates.empty()) return nullptr;
    // The small martins take anyone at random, whatever the reach and the force flag.
    if (is_martin_mini(in_unit)) return chance::any_of(candidates);
    // Forced, the line is the full height of the field in place of the searcher's own reach.
    return find_target_internal(in_unit, in_is_force ? enums::HEIGHT() : in_unit.y() + reach(in_unit), candidates);
}

unit_vec util_state::get_target_vec() { return targeting::get_candidates(battlefield::my_side()); }

unit::unit* util_state::find_target_internal(const unit::unit& in_unit, double in_line, const unit_vec& in_candidates) {
    // The gate uses the plain line and the choice the longer one. With a melee line at 400, an
    // opponent at 401 alone gives null; add one at 395 and both may compete, if the offset is at
    // least 1.
    if (!is_exist_in_range2(in_line, in_candidates)) return nullptr;
    const double selection_line = is_melee(in_unit) ? in_line + game_enum::RANGE_SHORT_OFFSET : in_line;
    return find_pet_using_dist_and_hp(in_unit, selection_line, in_candidates, count_same_range(in_unit));
}

unit::unit* util_state::find_pet_using_dist_and_hp(const unit::unit& in_unit, double in_line,
                                                   const unit_vec& in_candidates, int in_same_range_count) {
    // Melee monsters who share their row spread out over the nearest opponents instead of all going for the weakest.
    const bool has_company = is_melee(in_unit) && in_same_range_count > 1;
    unit::unit* best = nullptr;
    for (unit::unit* candidate : in_candidates) {
        // The first candidate within the line is taken without a comparison, and on a tie the
        // order of the list can matter.
        if (is_exist_in_range_unit(in_line, candidate) && (!best || is_better(in_unit, *candidate, *best, has_company)))
            best = candidate;
    }
    return best;
}

bool util_state::is_exist_in_range2(double in_line, const unit_vec& in_units) {
    return std::any_of(in_units.begin(), in_units.end(), [in_line](const unit::unit* in_opponent) {
        return is_exist_in_range_unit(in_line, in_opponent);
    });
}

bool util_state::is_exist_in_range_unit(double in_line, const unit::unit* in_unit) {
    // Equality counts as within reach, whereas move_y stops a walker once its line is past the
    // edge. Null entries are passed over.
    return in_unit && !in_unit->is_dead() && in_unit->origin_y() <= in_line;
}

// The target id is not used. The loop does not leave out the unit itself; that is up to
// is_in_the_way.
bool util_state::check_collision_x(const unit::unit& in_unit, int /*in_target_id*/) {
    const unit_vec others = battlefield::enemy_side();
    return std::any_of(others.begin(), others.end(), [&in_unit](const unit::unit* in_other) {
        return battlefield::is_in_the_way(in_unit, *in_other);
    });
}

} // namespace packbound::obj::enemy_team
