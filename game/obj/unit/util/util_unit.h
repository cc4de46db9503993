#pragma once

#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// The sideways part of a melee approach. It holds nothing; its rules are reached through its one instance.
class util_unit : public engine::singleton<util_unit> {
public:
    /// The gap between two centres, rounded.
    int calc_dist_x_interval(const unit::unit& in_first, const unit::unit& in_second) const;

    // One step towards the target. False when the walker has arrived, cannot walk, or a comrade of its row is in the
    // way.
    bool move_x_enemy_team(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target) const;
    bool move_x_my_item(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target) const;
};

} // namespace packbound::obj
