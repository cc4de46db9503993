#pragma once

#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj::my_team {

/// The rule by which the hero, the pets and the player's objects choose whom to attack, and the test that keeps a
/// fighter from walking through another of its row. It changes no unit.
class util_state {
public:
    /// The chosen monster or enemy object, or null. Unless forced it looks only within the searcher's reach.
    static unit::unit* find_target(const unit::unit& in_unit, bool in_is_force = false);
    /// Whether one of the units stands, alive, with its feet at or below the line.
    static bool is_exist_in_range(double in_top, const unit_vec& in_units);
    /// Whether another living fighter of the unit's row on the player's side stands in the way of its next sideways
    /// step.
    static bool check_collision_x(const unit::unit& in_unit, int in_target_id);
};

} // namespace packbound::obj::my_team
