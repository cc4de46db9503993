#pragma once

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

/// A cooltime as a shade that drains off a button, with the whole seconds that are left.
class cooltime_overlay : public engine::sprite {
public:
    /// The shade covers the first box; the seconds stand in the middle of the second.
    cooltime_overlay(const engine::rect& in_box, const engine::rect& in_text_box);

    /// A cooltime of no length shows nothing.
    void start(double in_seconds);
    void stop() { start(0); }
    bool is_running() const { return cooltime_ > 0; }
    /// True when this step has ended the cooltime.
    bool advance(double in_elapsed_time);

private:
    void refresh_gauge();

    engine::ref<engine::gauge> gauge_cooltime_;
    engine::ref<engine::text_field> txt_cooltime_;
    double cooltime_ = 0;
    double total_time_ = 0;
};

} // namespace packbound::stages::game_ui
