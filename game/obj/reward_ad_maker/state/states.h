#pragma once

#include "game/common_lib/state/state_machine.h"

namespace packbound::obj {
class reward_ad_maker;
}

// The black cloud's two states. One cloud is on the field at a time, so one flight serves it.
namespace packbound::obj::reward_ad_maker_states {

/// Out of sight.
class state_idle : public state<reward_ad_maker> {
public:
    void enter(reward_ad_maker* in_cloud) override;
};

/// Sinking down the field, swinging from side to side.
class state_move : public state<reward_ad_maker> {
public:
    /// Units a second of game time, downwards.
    static constexpr double VEL_NORMAL = 50;
    static constexpr double MOVE_RANGE_X = 50;

    void enter(reward_ad_maker* in_cloud) override;
    void execute(reward_ad_maker* in_cloud, double in_elapsed_time) override;

private:
    double vel_ = VEL_NORMAL;
    double dest_y_ = 0;
    double origin_pos_x_ = 0;
    double total_sin_value_ = 0;
};

} // namespace packbound::obj::reward_ad_maker_states
