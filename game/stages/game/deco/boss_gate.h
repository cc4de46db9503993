#pragma once

#include "engine/vexel/container.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages {

/// The gate behind a boss: a slab whose eyes glow red while the boss lives, and which slides up once it is beaten.
class boss_gate : public engine::sprite {
public:
    explicit boss_gate(const engine::texture_atlas* in_atlas);

    /// Closed, red-eyed and unlit, at that height.
    void reset(double in_pos_y);
    void set_visible_light(bool in_is_visible);
    void set_eye_red() { set_eyes(false); }
    void set_eye_blue() { set_eyes(true); }
    void open() { slide_to(-door_->height()); }
    void close() { slide_to(0); }

private:
    void set_eyes(bool in_is_blue);
    void slide_to(double in_y);

    engine::ref<engine::sprite> light_;
    engine::ref<engine::sprite> door_;
    engine::ref<engine::sprite> eye_red_;
    engine::ref<engine::sprite> eye_blue_;
};

} // namespace packbound::stages
