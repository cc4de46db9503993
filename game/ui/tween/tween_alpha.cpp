#include "game/ui/tween/tween_alpha.h"

namespace packbound {

void tween_abstract::stop() {
    if (!tween_) return;
    tween_->kill();
    state_ = tween_enum::STATE_STOP;
}

bool tween_abstract::clear() {
    stop();
    tween_.dispose_and_reset();
    callback_ = {};
    state_ = tween_enum::STATE_STOP;
    duration_ = 0;
    return set_origin_info(0, 0, 0, 0);
}

bool tween_abstract::set_origin_info(double in_x, double in_y, double in_width, double in_height) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    origin_width_ = in_width;
    origin_height_ = in_height;
    return true;
}

void tween_abstract::on_dispose() {
    tween_.dispose_and_reset();
    object::on_dispose();
}

tween_alpha::tween_alpha(engine::display_object* in_target, double in_duration, double in_delay, double in_alpha_down,
                         double in_alpha_up)
    : delay_(in_delay), alpha_down_(in_alpha_down), alpha_up_(in_alpha_up) {
    duration_ = in_duration;
    tween_ = engine::make<engine::tween>(in_target, in_duration);
    tween_->arm(in_target, in_duration).ease(engine::easing::linear);
}

engine::display_object* tween_alpha::target() const {
    return tween_ ? dynamic_cast<engine::display_object*>(tween_->target()) : nullptr;
}

bool tween_alpha::start_show(engine::callback<> in_callback) {
    if (!target()) return false;
    stop();
    arm(alpha_down_, alpha_up_);
    callback_ = std::move(in_callback);
    tween_->play();
    state_ = tween_enum::STATE_PLAYING_SHOW;
    return true;
}

bool tween_alpha::start_hide(engine::callback<> in_callback) {
    if (!target()) return false;
    stop();
    arm(alpha_up_, alpha_down_);
    callback_ = std::move(in_callback);
    tween_->play();
    state_ = tween_enum::STATE_PLAYING_HIDE;
    return true;
}

bool tween_alpha::start(int in_repeat, engine::callback<> in_callback) {
    if (!target()) return false;
    // The first fade goes through the end of a cycle too: with no count yet it always fades down.
    complete_count_ = current_count_ = FOR_EVER;
    end_cycle();
    complete_count_ = in_repeat;
    current_count_ = 0;
    callback_ = std::move(in_callback);
    state_ = tween_enum::STATE_PLAYING;
    return true;
}

void tween_alpha::arm(double in_from, double in_to) {
    engine::display_object* const target = this->target();
    auto builder = tween_->arm(target, duration_).ease(engine::easing::linear);
    target->set_alpha(in_from);
    builder.alpha(in_to).on_complete({this, &tween_alpha::finish});
}

void tween_alpha::fade(double in_to, double in_delay, void (tween_alpha::*in_next)()) {
    engine::display_object* const target = this->target();
    if (!target) return stop();
    tween_->arm(target, duration_)
        .ease(engine::easing::linear)
        .alpha(in_to)
        .delay(in_delay)
        .on_complete({this, in_next});
    tween_->play();
}

void tween_alpha::blink_down() { fade(alpha_down_, delay_, &tween_alpha::blink_up); }

void tween_alpha::blink_up() { fade(alpha_up_, 0, &tween_alpha::end_cycle); }

void tween_alpha::end_cycle() {
    ++current_count_;
    const bool is_last = complete_count_ != FOR_EVER && current_count_ >= complete_count_;
    is_last ? finish() : blink_down();
}

void tween_alpha::finish() {
    stop();
    callback_.take()();
}

} // namespace packbound
