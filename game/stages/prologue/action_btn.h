#pragma once

#include "engine/vexel/button.h"

namespace packbound {
class tween_alpha;
}

namespace packbound::stages::prologue {

/// A button of the picture book that tells of every press; the start button pulses.
class action_btn : public engine::sprite {
public:
    action_btn(engine::texture* in_texture, bool in_need_tween);

private:
    void on_press();

    engine::ref<engine::button> btn_;
    engine::ref<tween_alpha> tween_;

public:
    /// Sent on the button itself at every press, with nothing.
    static constexpr engine::event<> EVENT_CLICK{"event_click"};
};

} // namespace packbound::stages::prologue
