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
    /// False, and nothing changes, when the light already is as asked.
    bool set_visible_light(bool in_is_visible);
    bool set_eye_red() { return set_eyes(false); }
    bool set_eye_blue() { return set_eyes(true); }
    bool open() { return slide_to(-door_->height()); }
    bool close() { return slide_to(0); }

private:
    bool set_eyes(bool in_is_blue);
    bool slide_to(double in_y);

    engine::ref<engine::sprite> light_;
    engine::ref<engine::sprite> door_;
    engine::ref<engine::sprite> eye_red_;
    engine::ref<engine::sprite> eye_blue_;
};

} // namespace packbound::stages
