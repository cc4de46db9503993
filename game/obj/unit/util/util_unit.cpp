/*
 * Moves a fighter sideways towards its target, one time step per call. The two public walkers
 * differ in the team whose collision check they ask and then share move_x, which keeps the speed
 * in the walker's unit_data, so repeated calls gather pace. The caller must have set target_dir
 * beforehand.
 */
#include "game/obj/unit/util/util_unit.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/logic/state/util/util_state.h"
#include "game/obj/pet/logic/state/util/util_state.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/unit.h"

namespace packbound::obj {
namespace {

bool move_x(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target, bool in_is_blocked) {
    if (in_walker.move_vel() == 0 || in_is_blocked) return false;

    unit_data& data = in_walker.data();
    // The speed grows before it is used: 100 with an acceleration of 50 over 0.1 gives 105 and a
    // step of 10.5, if the cap allows it.
    data.move_horizontal_v =
        std::min(data.move_horizontal_v + data.move_horizontal_a * in_elapsed_time, unit_enum::MOVE_HORIZONTAL_VEL_MAX);
    const double step = data.move_horizontal_v * in_elapsed_time;
    const bool is_left = data.target_dir == unit_enum::DIR_LEFT;
    const double next_x = in_walker.x() + (is_left ? -step : step);
    // A step that would pass the target's centre is not taken at all, so the walker stops short of
    // it.
    if (is_left ? next_x < in_target.center_x() : next_x > in_target.center_x()) return false;
    in_walker.set_x(next_x);
    return true;
}

} // namespace

int util_unit::calc_dist_x_interval(const unit::unit& in_first, const unit::unit& in_second) const {
    return engine::to_int(engine::round(std::abs(in_first.center_x() - in_second.center_x())));
}

bool util_unit::move_x_my_item(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target) const {
    return move_x(in_walker, in_elapsed_time, in_target,
                  my_team::util_state::check_collision_x(in_walker, in_target.id()));
}

bool util_unit::move_x_enemy_team(unit::unit& in_walker, double in_elapsed_time, const unit::unit& in_target) const {
    // This monster never walks sideways, and the collision check is skipped for it.
    return !(is_monster(in_walker) && in_walker.index() == monster_enum::INDEX_ANDURIEL) &&
           move_x(in_walker, in_elapsed_time, in_target,
                  enemy_team::util_state::check_collision_x(in_walker, in_target.id()));
}

} // namespace packbound::obj
