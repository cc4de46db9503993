#include "game/ui/tween/tween_alpha.h"

namespace packbound {

tween_alpha::tween_alpha(engine::display_object* in_target, double in_duration, double in_delay, double in_alpha_down,
                         double in_alpha_up)
    : target_(in_target), delay_(in_delay), alpha_down_(in_alpha_down), alpha_up_(in_alpha_up) {
    duration = in_duration;
}

bool tween_alpha::start_show(engine::callback<> in_callback) {
    if (!begin(tween_enum::STATE_PLAYING_SHOW, std::move(in_callback))) return false;
    target_->set_alpha(alpha_down_);
    fade(alpha_up_, 0, &tween_alpha::finish);
    return true;
}

bool tween_alpha::start_hide(engine::callback<> in_callback) {
    if (!begin(tween_enum::STATE_PLAYING_HIDE, std::move(in_callback))) return false;
    target_->set_alpha(alpha_up_);
    fade(alpha_down_, 0, &tween_alpha::finish);
    return true;
}

bool tween_alpha::start(int in_repeat, engine::callback<> in_callback) {
    if (!begin(tween_enum::STATE_PLAYING, std::move(in_callback))) return false;
    complete_count_ = in_repeat;
    current_count_ = 0;
    blink_down();
    return true;
}

void tween_alpha::stop() {
    engine::kill_tweens_of(this);
    state_ = tween_enum::STATE_STOP;
}

bool tween_alpha::begin(tween_enum::tween_state in_state, engine::callback<> in_callback) {
    if (!target_ || disposed()) return false;
    stop();
    state_ = in_state;
    callback_ = std::move(in_callback);
    return true;
}

/// The tween is this object's and not the target's, so that a pop of the target does not end it.
void tween_alpha::fade(double in_to, double in_delay, void (tween_alpha::*in_next)()) {
    if (!target_) return stop();
    engine::tween_to(this, duration)
        .value(target_->alpha(), in_to, {target_.get(), &engine::display_object::set_alpha})
        .ease(engine::easing::linear)
        .delay(in_delay)
        .on_complete({this, in_next});
}

void tween_alpha::blink_down() { fade(alpha_down_, delay_, &tween_alpha::blink_up); }

void tween_alpha::blink_up() { fade(alpha_up_, 0, &tween_alpha::end_cycle); }

void tween_alpha::end_cycle() {
    const bool is_last = complete_count_ != FOR_EVER && ++current_count_ >= complete_count_;
    is_last ? finish() : blink_down();
}

void tween_alpha::finish() {
    stop();
    callback_.take()();
}

} // namespace packbound
