#include "game/ui/tween/tween_number.h"

#include "engine/runtime/clock.h"
#include "engine/tween/tween.h"

namespace packbound {

bool tween_number::set_value(double in_target, double in_duration) {
    constexpr double MIN_TIME_LEFT = 0.1;
    if (in_target == score_ || in_target == target_score_) return false;
    target_score_ = in_target;

    const double now = engine::get_timer();
    const double time_left = (end_ms_ - now) * 0.001;
    if (in_duration == SAME_END) in_duration = time_left < MIN_TIME_LEFT ? duration_ : time_left;
    stop();
    end_ms_ = now + in_duration * 1000;
    engine::tween_to(this, in_duration)
        .value(score_, in_target, {this, &tween_number::on_step})
        .ease(engine::easing::linear);
    return true;
}

void tween_number::stop() {
    engine::kill_tweens_of(this);
    end_ms_ = 0;
}

void tween_number::on_step(double in_value) {
    if (std::exchange(score_, in_value) != in_value) callback_(in_value);
}

} // namespace packbound
