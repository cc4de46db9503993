#include "game/ui/tween/tween_alpha.h"

namespace packbound {
namespace {

/// What a fade's tween moves; null without the tween or once the target is gone.
engine::display_object* faded_by(const engine::tween* in_tween) {
    return in_tween ? dynamic_cast<engine::display_object*>(in_tween->target()) : nullptr;
}

/// One fade of a blink, in a straight line from wherever the alpha stands; false once the target is gone.
bool blink_to(engine::tween& io_tween, double in_seconds, double in_to, double in_delay, engine::callback<> in_done) {
    engine::display_object* const target = faded_by(&io_tween);
    if (!target) return false;
    io_tween.arm(target, in_seconds)
        .ease(engine::easing::linear)
        .alpha(in_to)
        .delay(in_delay)
        .on_complete(std::move(in_done));
    io_tween.play();
    return true;
}

} // namespace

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

bool tween_alpha::start_show(engine::callback<> in_callback) {
    engine::display_object* const target = faded_by(tween_);
    if (!target) return false;
    stop();
    auto fade = tween_->arm(target, duration_).ease(engine::easing::linear);
    target->set_alpha(alpha_down_);
    fade.alpha(alpha_up_).on_complete({this, [this] {
                                           stop();
                                           callback_.take()();
                                       }});
    callback_ = std::move(in_callback);
    tween_->play();
    state_ = tween_enum::STATE_PLAYING_SHOW;
    return true;
}

bool tween_alpha::start_hide(engine::callback<> in_callback) {
    engine::display_object* const target = faded_by(tween_);
    if (!target) return false;
    stop();
    auto fade = tween_->arm(target, duration_).ease(engine::easing::linear);
    target->set_alpha(alpha_up_);
    fade.alpha(alpha_down_).on_complete({this, [this] {
                                             stop();
                                             callback_.take()();
                                         }});
    callback_ = std::move(in_callback);
    tween_->play();
    state_ = tween_enum::STATE_PLAYING_HIDE;
    return true;
}

bool tween_alpha::start(int in_repeat, engine::callback<> in_callback) {
    if (!faded_by(tween_)) return false;
    // A cycle ends with its fade up, and its end counts it and starts the next fade down after the delay. The first
    // fade down follows such an end too, made while no count is set yet, so it always runs.
    const auto end_cycle = [this](const auto& in_end_cycle) -> void {
        ++current_count_;
        if (complete_count_ != -1 && current_count_ >= complete_count_) {
            stop();
            callback_.take()();
            return;
        }
        const bool faded = blink_to(*tween_, duration_, alpha_down_, delay_,
                                    {this, [this, in_end_cycle] {
                                         if (!blink_to(*tween_, duration_, alpha_up_, 0,
                                                       {this, [in_end_cycle] { in_end_cycle(in_end_cycle); }}))
                                             stop();
                                     }});
        if (!faded) stop();
    };
    complete_count_ = current_count_ = -1;
    end_cycle(end_cycle);
    complete_count_ = in_repeat;
    current_count_ = 0;
    callback_ = std::move(in_callback);
    state_ = tween_enum::STATE_PLAYING;
    return true;
}

} // namespace packbound
