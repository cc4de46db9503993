#pragma once

#include "engine/runtime/clock.h"

#include <utility>

namespace packbound {

/// Measures the seconds between two frames on the runtime's millisecond timer, from the moment it is made.
class frame_calculator {
public:
    frame_calculator() : prev_ms_(engine::get_timer()) {}

    /// The seconds since the previous call, or since the last reset.
    double update_fps() {
        const double now = engine::get_timer();
        elapsed_sec_ = (now - std::exchange(prev_ms_, now)) * 0.001;
        return elapsed_sec_;
    }

    /// Measures the next frame from now.
    bool reset_time() {
        prev_ms_ = engine::get_timer();
        elapsed_sec_ = 0;
        return true;
    }

private:
    double prev_ms_;
    double elapsed_sec_ = 0;
};

} // namespace packbound
