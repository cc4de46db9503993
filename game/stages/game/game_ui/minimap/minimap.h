#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

namespace engine {
class gauge;
class image;
} // namespace engine

namespace packbound::stages::game::game_ui::minimap {

/// A bar along which the hero's marker walks from wave to wave.
class minimap : public ui_sprite {
    engine::ref<engine::image> img_map_;
    engine::ref<engine::image> img_boss_;
    engine::ref<engine::image> img_hero_;

public:
    /// The marker's row on the bar.
    static constexpr double CHARACTER_POS_Y = -13;

    /// Both are false for anything but waves 1 to 3.
    bool set_wave(int in_wave);
    bool set_wave_clear(int in_wave);
    bool set_stage_clear();
    void reset(bool in_is_boss_stage);

protected:
    void init() override;
    /// Stops the marker and lets go of the pictures.
    void on_dispose() override;
};

} // namespace packbound::stages::game::game_ui::minimap
