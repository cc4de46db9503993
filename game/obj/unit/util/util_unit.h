#pragma once

#include "game/obj/unit/unit_fwd.h"

/// The sideways part of a melee approach.
namespace packbound::obj::util_unit {

/// The gap between two centres, rounded.
int calc_dist_x_interval(const unit& in_first, const unit& in_second);

// One step towards the target. False when the walker has arrived, cannot walk, or a comrade of its row is in the way.
bool move_x_my_item(unit& in_walker, double in_elapsed_time, const unit& in_target);
bool move_x_enemy_team(unit& in_walker, double in_elapsed_time, const unit& in_target);

} // namespace packbound::obj::util_unit
