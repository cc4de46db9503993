#pragma once

#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj::enemy_team {

/// The rule by which every fighter of the enemy side chooses whom to attack, and the test that keeps a melee
/// fighter from walking through another of its row. It changes no unit.
class util_state {
public:
    /// The chosen fighter of the player's side, or null. Unless forced it looks only within the searcher's reach.
    static unit::unit* find_target(const unit::unit& in_unit, bool in_is_force = false);
    /// Whether one of the units stands, alive, with its top edge at or above the line.
    static bool is_exist_in_range2(double in_line, const unit_vec& in_units);
    /// Whether another living enemy of the unit's row stands in the way of its next sideways step.
    static bool check_collision_x(const unit::unit& in_unit, int in_target_id);

private:
    /// Everyone the enemy side may aim at, built afresh for each search.
    static unit_vec get_target_vec();
    /// The choice among the candidates within the reach line; a melee searcher looks a little further.
    static unit::unit* find_target_internal(const unit::unit& in_unit, double in_line, const unit_vec& in_candidates);
    /// The best of the candidates within the line: nearer row, then the uncloaked, then fewer hit points or nearer;
    /// by nearness alone for a melee searcher that shares its row with another living monster.
    static unit::unit* find_pet_using_dist_and_hp(const unit::unit& in_unit, double in_line,
                                                  const unit_vec& in_candidates, int in_same_range_count);
    /// Whether the unit stands, alive, with its top edge at or above the line.
    static bool is_exist_in_range_unit(double in_line, const unit::unit* in_unit);
};

} // namespace packbound::obj::enemy_team
