#include "game/obj/reward_ad_maker/state/states.h"

#include "game/logic/enums.h"
#include "game/logic/util/util.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"

#include <cmath>

namespace packbound::obj::reward_ad_maker_states {
namespace {

/// It comes in and goes out this far beyond the screen's edges.
constexpr double OFF_SCREEN = 50;
constexpr double LEFTMOST_X = 200;
constexpr double RIGHTMOST_X = 600;
/// The swing's phase grows by this at every update, whatever the time between.
constexpr double SWING_STEP = 0.1;

} // namespace

void state_idle::enter(reward_ad_maker* in_cloud) { in_cloud->hide(); }

void state_move::enter(reward_ad_maker* in_cloud) {
    total_sin_value_ = 0;
    in_cloud->show();
    in_cloud->set_y(-OFF_SCREEN);
    dest_y_ = enums::HEIGHT() + OFF_SCREEN;
    origin_pos_x_ = game_util::rand_number(RIGHTMOST_X, LEFTMOST_X);
    vel_ = VEL_NORMAL;
}

void state_move::execute(reward_ad_maker* in_cloud, double in_elapsed_time) {
    in_cloud->set_y(in_cloud->y() + vel_ * in_elapsed_time);
    total_sin_value_ += SWING_STEP;
    in_cloud->set_x(origin_pos_x_ + MOVE_RANGE_X * std::sin(total_sin_value_));
    if (in_cloud->y() >= dest_y_) in_cloud->set_runaway();
}

} // namespace packbound::obj::reward_ad_maker_states
