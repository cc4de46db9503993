/*
 * Maps linear progress to eased progress with stateless formulas; progress of 1 or more gives
 * exactly 1, whatever the curve.
 */
#include "engine/tween/easing.h"

#include "engine/runtime/numbers.h"

namespace engine {
namespace {

constexpr double OVERSHOOT = 1.70158;

// Four parabolas, each lower than the last.
double bounce(double in_progress) {
    // Stretches progress to 0..2.75. Neighbouring arcs meet at height 1: at time 2, 0.5 * 0.5 +
    // 0.75 = 1.
    const double time = in_progress * 2.75;
    const auto arc = [time](double in_peak_time, double in_peak) {
        return (time - in_peak_time) * (time - in_peak_time) + in_peak;
    };
    if (time < 1) return arc(0, 0);
    if (time < 2) return arc(1.5, 0.75);
    if (time < 2.5) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

} // namespace

double ease(easing in_easing, double in_progress) {
    if (in_progress >= 1) return 1;
    const double left = 1 - in_progress;
    switch (in_easing) {
    case easing::linear: break;
    case easing::quad_out: return 1 - left * left;
    case easing::sine_out: return std::sin(in_progress * PI / 2);
    // Passes 1 once `left` drops below OVERSHOOT / (OVERSHOOT + 1), about 0.63.
    case easing::back_out: return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case easing::bounce_out: return bounce(in_progress);
    }
    return in_progress;
}

} // namespace engine
