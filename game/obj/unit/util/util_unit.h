#pragma once

#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// The sideways part of a melee approach. It holds nothing; its rules are reached through the class or its one
/// instance.
class util_unit : public engine::singleton<util_unit> {
public:
    /// The gap between two centres, rounded.
    static int calc_dist_x_interval(const unit::unit& in_first, const unit::unit& in_second);
    /// Whether another living fighter of the walker's row overlaps it on the side it is heading for.
    static bool is_in_the_way(const unit::unit& in_walker, const unit::unit& in_other);

    // One step towards the target. False when the walker has arrived, cannot walk, or a comrade of its row is in the
    // way.
    static bool move_x_my_item(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target);
    static bool move_x_enemy_team(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target);
};

} // namespace packbound::obj
