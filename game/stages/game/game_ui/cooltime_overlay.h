#pragma once

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

/// Something that shows a cooltime as a shade draining off it, with the whole seconds that are left.
class cooltime_overlay : public engine::sprite {
protected:
    bool is_running() const { return cooltime_ > 0; }
    /// Adds the shade over the first box and the seconds in the middle of the second, both hidden.
    void make_shade(const engine::rect& in_box, const engine::rect& in_text_box);
    /// A cooltime of no length shows nothing.
    void start_shade(double in_seconds);
    void stop_shade() { start_shade(0); }
    /// True when this step has ended the cooltime.
    bool advance_shade(double in_elapsed_time);

    engine::ref<engine::gauge> gauge_cooltime_;
    engine::ref<engine::text_field> txt_cooltime_;
    /// Seconds elapsed in the running cooltime.
    double total_time_ = 0;
    /// Length of the running cooltime in seconds; 0 while none runs.
    double cooltime_ = 0;

private:
    void refresh_gauge();
};

} // namespace packbound::stages::game_ui
