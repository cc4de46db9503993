#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

/// Counts a displayed number toward a target. The values on the way are fractional.
class tween_number : public engine::object {
public:
    static constexpr double SAME_END = -1;

    explicit tween_number(double in_duration = 0.5) : duration_(in_duration) {}

    void set_callback(engine::callback<double> in_callback) { callback_ = std::move(in_callback); }
    /// Jumps there without a call of the callback, and without stopping a count.
    void reset(double in_value = 0) { score_ = target_score_ = in_value; }
    /// False for the present value and the present target. Without a duration, a running count keeps its end time.
    bool set_value(double in_target, double in_duration = SAME_END);
    void stop();
    double value() const { return score_; }

private:
    void on_step(double in_value);

    engine::callback<double> callback_;
    double duration_;
    double score_ = 0;
    double target_score_ = 0;
    double end_ms_ = 0;
};

} // namespace packbound
