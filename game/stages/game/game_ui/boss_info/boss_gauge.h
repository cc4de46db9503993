#pragma once

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

/// A life bar over a full red bar: its blue fill drains off the red through the upper half of the life, then the fill
/// turns red and drains in its turn.
class boss_gauge : public engine::sprite {
public:
    /// Without the blue and the red the bar has no fill.
    boss_gauge(engine::texture* in_bg, engine::texture* in_blue, engine::texture* in_red, double in_fill_x,
               double in_fill_y);
    /// False without a fill.
    bool set_ratio(double in_ratio);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::ref<engine::image> img_gauge_bg_;
    engine::ref<engine::image> img_gauge_red_;
    engine::ref<engine::gauge> gauge_;
    engine::texture* tex_gauge_blue_ = nullptr;
    engine::texture* tex_gauge_red_ = nullptr;
    engine::texture* current_gauge_tex_ = nullptr;
};

} // namespace packbound::stages::game_ui
