#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"
#include "game/ui/widgets/gold_line.h"

namespace packbound::stages::game::game_ui::hud {

/// The gold picked up in this run: the coin spins only while the counter is shown.
class gold_ui : public gold_line_of<ui_sprite> {
public:
    /// Its place on the HUD, to which dropped coins fly.
    static constexpr double POS_X = 10;
    static constexpr double POS_Y = 45;

    bool add_gold(int in_gold);
    bool reset();
    bool show(double in_duration) override;
    bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION) override;

protected:
    void init() override;
    /// The line frees its text, coin and count; the total goes back to 0.
    void on_dispose() override;

private:
    int gold_ = 0;
};

} // namespace packbound::stages::game::game_ui::hud
