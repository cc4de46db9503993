/*
 * Flies the cloud from right to left: entering the flight sets its start, height and speed, and
 * each update moves it until it reaches its end and turns idle, which hides it.
 */
#include "game/obj/reward_maker/state/states.h"

#include "game/logic/enums.h"
#include "game/logic/util/util.h"
#include "game/obj/reward_maker/reward_maker.h"

#include <algorithm>
#include <cmath>

namespace packbound::obj::reward_maker_states {
namespace {

/// The swing's phase grows by this at every update, whatever the time between.
constexpr double SWING_STEP = 0.1;

} // namespace

void state_idle::enter(reward_maker* in_cloud) { in_cloud->hide(); }

void state_move::enter(reward_maker* in_cloud) {
    // The state object outlives a flight, so what the last one left must be cleared; a leftover
    // runaway flag would make did_touch refuse.
    is_runaway_ = false;
    total_sin_value_ = 0;
    in_cloud->show();
    in_cloud->set_x(START_X);
    dest_x_ = END_X;
    // The second bound is held at 150 or more: at a height of 1200, 1200 - 1100 gives 100, so 150
    // is used.
    origin_pos_y_ = game_util::rand_number(enums::HEIGHT() - 800, std::max(enums::HEIGHT() - 1100, 150.0));
    in_cloud->set_y(origin_pos_y_);
    set_speed(VEL_NORMAL);
}

void state_move::execute(reward_maker* in_cloud, double in_elapsed_time) {
    // Velocity is negative: the 900 units from 800 to -100 take 18 seconds at 50, or 6 at 150.
    in_cloud->set_x(in_cloud->x() + vel_ * in_elapsed_time);
    total_sin_value_ += SWING_STEP;
    // Worked out from the starting height, not from the current one, so the swing stays within 50
    // either way and does not drift.
    in_cloud->set_y(origin_pos_y_ + MOVE_RANGE_Y * std::sin(total_sin_value_));
    if (in_cloud->x() <= dest_x_) in_cloud->state_machine_.change_state(&engine::instance<state_idle>());
}

} // namespace packbound::obj::reward_maker_states
