#pragma once

#include "engine/runtime/callback.h"
#include "engine/tween/tween.h"

namespace packbound {

/// Counts a displayed number toward a target with one tween armed anew for each count. The values on the way are
/// fractional.
class tween_number : public engine::object {
public:
    explicit tween_number(double in_duration = 0.5);

    bool set_callback(engine::callback<double> in_callback);
    /// Jumps there without a call of the callback, and without stopping a count.
    bool reset(double in_value = 0);
    /// False for the present value and the present target. At -1, a running count keeps its end time.
    bool set_value(double in_target, double in_duration = -1);
    /// The value stays where it is, and so does the target: counting to it again is refused.
    bool stop();

protected:
    void on_dispose() override;

private:
    engine::ref<engine::tween> tween_;
    engine::callback<double> callback_;
    double prev_tween_score_ = 0;
    double tween_score_ = 0;
    double target_score_ = 0;
    double duration_;
};

} // namespace packbound
