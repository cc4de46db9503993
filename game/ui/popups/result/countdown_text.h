#pragma once

#include "engine/runtime/timer.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// The seconds after which a result goes on by itself. Once stopped, it never starts again.
class auto_start_timer : public engine::sprite {
public:
    explicit auto_start_timer(theme::color in_color = theme::LIGHT_GOLD) : color_(in_color) {}
    bool can_start() const { return need_auto_timer_; }
    void start(int in_seconds, engine::callback<> in_on_end);
    void stop();

protected:
    void init() override;

private:
    void tick();

    engine::ref<engine::text_field> txt_seconds_;
    engine::callback<> on_end_;
    engine::timer_id timer_ = 0;
    int remain_sec_ = 0;
    /// Cleared by every stop.
    bool need_auto_timer_ = true;
    theme::color color_;
};

} // namespace packbound::ui::popups
