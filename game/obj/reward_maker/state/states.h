#pragma once

#include "game/common_lib/state/state_machine.h"

namespace packbound::obj {
class reward_maker;
}

// The white cloud's two states. One cloud is on the field at a time, so one flight serves it.
namespace packbound::obj::reward_maker_states {

/// Out of sight.
class state_idle : public state<reward_maker> {
public:
    void enter(reward_maker* in_cloud) override;
};

/// Drifting leftwards across the field, swinging up and down.
class state_move : public state<reward_maker> {
public:
    // Units a second of game time.
    static constexpr double VEL_NORMAL = 50;
    static constexpr double VEL_FAST = 150;
    static constexpr double VEL_VERY_FAST = 700;
    static constexpr double START_X = 800;
    static constexpr double END_X = -100;
    static constexpr double MOVE_RANGE_Y = 50;

    void enter(reward_maker* in_cloud) override;
    void execute(reward_maker* in_cloud, double in_elapsed_time) override;

    /// It always moves to the left.
    bool set_speed(double in_speed) {
        vel_ = -in_speed;
        return true;
    }
    /// Touched, it hurries; false while it flees.
    bool did_touch() { return !is_runaway_ && set_speed(VEL_FAST); }
    bool set_runaway() {
        is_runaway_ = true;
        return set_speed(VEL_VERY_FAST);
    }

private:
    double vel_ = 0;
    double dest_x_ = END_X;
    double origin_pos_y_ = 0;
    bool is_runaway_ = false;
    double total_sin_value_ = 0;
};

} // namespace packbound::obj::reward_maker_states
