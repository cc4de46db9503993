/*
 * Keeps one brightness value and writes it to the target as a colour filter; a flash is two tweens
 * in a row on that value.
 */
#include "game/obj/unit/effect/effect_bright.h"

#include "engine/tween/tween.h"

namespace packbound::obj {

effect_bright::effect_bright(engine::display_object* in_target) : target_(in_target) {
    if (target_) target_->set_filter(filter_);
}

void effect_bright::bright(double in_value) {
    bright_ = in_value;
    filter_ = {.brightness = in_value};
    if (target_) target_->set_filter(filter_);
}

bool effect_bright::play(double in_duration, double in_value) {
    reset();
    duration_ = in_duration;
    const auto tween_to = [this, in_duration](double in_to) {
        return engine::tween_to(this, in_duration * 0.5)
            .property(static_cast<double (effect_bright::*)() const>(&effect_bright::bright),
                      static_cast<void (effect_bright::*)(double)>(&effect_bright::bright), in_to);
    };
    // The way back starts when the way out completes: play(0.4, 1) rises to 1 in 0.2 and falls to
    // 0 in the next 0.2.
    tween_to(in_value).on_complete({this, [tween_to] { tween_to(0); }});
    return true;
}

void effect_bright::on_dispose() {
    engine::kill_tweens_of(this);
    filter_ = {};
    // reset() would leave a neutral filter on the target; this removes it.
    if (target_) target_->set_filter(std::nullopt);
    target_ = nullptr;
}

bool effect_bright::reset() {
    engine::kill_tweens_of(this);
    bright(0);
    return true;
}

} // namespace packbound::obj
