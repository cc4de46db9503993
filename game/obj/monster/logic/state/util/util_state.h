#pragma once

#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj::enemy_team {

/// The rule by which every fighter of the enemy side chooses whom to attack, and the test that keeps a melee
/// fighter from walking through another of its row. It changes no unit.
class util_state {
public:
    /// The chosen fighter of the player's side, or null. Unless forced it looks only within the searcher's reach.
    static unit* find_target(const unit& in_unit, bool in_is_force = false);
    /// Whether one of the units stands, alive, with its top edge at or above the line.
    static bool is_exist_in_range2(double in_line, const unit_vec& in_units);
    /// Whether another living enemy of the unit's row stands in the way of its next sideways step.
    static bool check_collision_x(const unit& in_unit, int in_target_id);
};

} // namespace packbound::obj::enemy_team
