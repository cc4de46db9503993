#pragma once

#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

/// A life bar of two layers: blue drains off red through the upper half of the life, then the red drains.
class boss_gauge : public engine::sprite {
public:
    struct look {
        const char* bg;
        const char* blue;
        const char* red;
        engine::point fill_place;
    };

    explicit boss_gauge(const look& in_look);
    /// False when its frames are missing.
    bool set_ratio(double in_ratio);

private:
    engine::ref<engine::gauge> gauge_red_;
    engine::ref<engine::gauge> gauge_blue_;
};

} // namespace packbound::stages::game_ui
