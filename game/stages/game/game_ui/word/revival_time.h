#pragma once

#include "game/stages/game/game_ui/word/word.h"

namespace packbound::stages::game_ui {

/// Counts the seconds until the fallen hero rises.
class revival_time : public word {
public:
    /// Lower in the boss's phase, and then also clear of a boss panel that reaches down to the bottom given.
    void refresh_pos(bool in_is_boss_appear_phase, double in_panel_bottom = 0);
    void set_time(int in_seconds);
    void reset();
    bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;

protected:
    void init() override;

private:
    engine::ref<engine::text_field> txt_remain_time_;
};

} // namespace packbound::stages::game_ui
