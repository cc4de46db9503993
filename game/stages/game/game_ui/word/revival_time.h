#pragma once

#include "game/stages/game/game_ui/word/word.h"

namespace packbound::stages::game::game_ui::word {

/// Counts the seconds until the fallen hero rises.
class revival_time : public ui_sprite {
public:
    /// Only `show` brings it up.
    void set_visible(bool in_is_visible) override;
    double width() const override { return SIZE; }
    double height() const override { return SIZE; }
    /// Lower while the boss is on the field.
    bool refresh_pos(bool in_is_boss_appear_phase);
    /// False when the number's text is gone.
    bool set_time(int in_seconds);
    void reset();
    bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;

protected:
    void init() override;

private:
    /// The word's own size, whatever its picture and texts measure.
    static constexpr double SIZE = 115;

    engine::ref<engine::text_field> txt_remain_time_;
};

} // namespace packbound::stages::game::game_ui::word
