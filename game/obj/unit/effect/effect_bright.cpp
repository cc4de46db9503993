#include "game/obj/unit/effect/effect_bright.h"

#include "engine/tween/tween.h"

namespace packbound::obj {

void effect_bright::bright(double in_value) {
    bright_ = in_value;
    if (!target_) return;
    target_->set_filter(in_value == 0 ? std::nullopt : std::optional(engine::color_filter{.brightness = in_value}));
}

bool effect_bright::play(double in_duration, double in_value) {
    reset();
    const auto tween_to = [this, in_duration](double in_to) {
        return engine::tween_to(this, in_duration * 0.5)
            .property(static_cast<double (effect_bright::*)() const>(&effect_bright::bright),
                      static_cast<void (effect_bright::*)(double)>(&effect_bright::bright), in_to);
    };
    tween_to(in_value).on_complete({this, [tween_to] { tween_to(0); }});
    return true;
}

bool effect_bright::reset() {
    engine::kill_tweens_of(this);
    bright(0);
    return true;
}

} // namespace packbound::obj
