/*
 * Moves a number in a straight line toward a target and reports each change through a callback.
 * The tween's target is this object itself, and its number channel reads and writes the current
 * value. Setting a new target re-arms that tween from wherever the value stands, so a count can be
 * redirected midway.
 */
#include "game/ui/tween/tween_number.h"

namespace packbound {

tween_number::tween_number(double in_duration) : duration_(in_duration) {
    tween_ = engine::make<engine::tween>(this, in_duration);
    tween_->arm(this, in_duration).ease(engine::easing::linear);
}

bool tween_number::set_callback(engine::callback<double> in_callback) {
    callback_ = std::move(in_callback);
    return true;
}

bool tween_number::reset(double in_value) {
    tween_score_ = in_value;
    prev_tween_score_ = in_value;
    target_score_ = in_value;
    return true;
}

bool tween_number::set_value(double in_target, double in_duration) {
    constexpr double MIN_TIME_LEFT = 0.1;
    if (in_target == tween_score_ || in_target == target_score_) return false;
    target_score_ = in_target;

    if (in_duration == -1) {
        // With 0.5 seconds armed and 0.2 run, the new count gets the remaining 0.3. At 0.45 only
        // 0.05 would be left, below the minimum, so it takes the full default duration instead.
        const double time_left = tween_->seconds() - tween_->elapsed();
        in_duration = tween_->elapsed() > 0 && time_left >= MIN_TIME_LEFT ? time_left : duration_;
    }
    tween_->arm(this, in_duration)
        .ease(engine::easing::linear)
        .on_update({this,
                    [this] {
                        // An update that leaves the value as last reported is not passed on.
                        if (tween_score_ == prev_tween_score_) return;
                        prev_tween_score_ = tween_score_;
                        callback_(tween_score_);
                    }})
        .number([this] { return tween_score_; }, [this](double in_value) { tween_score_ = in_value; }, in_target);
    tween_->play();
    return true;
}

bool tween_number::stop() {
    // Detached, with no time run, so that the next count takes its whole duration; then off the clock.
    tween_->arm<engine::object>(nullptr, 0);
    tween_->kill();
    return true;
}

void tween_number::on_dispose() {
    tween_.dispose_and_reset();
    object::on_dispose();
}

} // namespace packbound
