#pragma once

#include "engine/vexel/container.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The glowing sigil from which an act's monsters rise. The dungeon shows it before each act; the ten-act modes
/// carry it hidden and scroll it with their ground.
class magic_print : public engine::sprite {
public:
    static constexpr double WIDTH = 216;
    static constexpr double HEIGHT = 183;

    void show();
    void hide();
    /// Plays its fading, and hides itself at the end of it.
    void ani_hide();
    /// Moves it down with the ground.
    void move(double in_move) { set_y(y() + in_move); }

private:
    void init() override;

    engine::ref<decoration> deco_;
};

} // namespace packbound::stages
