#pragma once

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

/// A life bar over a full red bar: its blue fill drains off the red through the upper half of the life, then the fill
/// turns red and drains in its turn.
class boss_gauge : public engine::sprite {
public:
    struct look {
        const char* bg;
        const char* blue;
        const char* red;
        engine::point fill_place;
    };

    explicit boss_gauge(const look& in_look);
    /// False without a fill.
    bool set_ratio(double in_ratio);

private:
    engine::ref<engine::image> img_gauge_bg_;
    engine::ref<engine::image> img_gauge_red_;
    engine::ref<engine::gauge> gauge_;
    engine::texture* tex_gauge_blue_ = nullptr;
    engine::texture* tex_gauge_red_ = nullptr;
    engine::texture* current_gauge_tex_ = nullptr;
};

} // namespace packbound::stages::game_ui
