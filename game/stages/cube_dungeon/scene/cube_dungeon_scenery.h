#pragma once

#include "game/stages/game/effect/skill_bg_effect.h"

namespace packbound {
class decoration;
}

namespace packbound::stages::cube_dungeon {

/// The magic circle on the vault's floor, with the skills' ground effects above it.
class deco_btm_scene : public engine::sprite {
public:
    static constexpr double CIRCLE_WIDTH = 127;
    static constexpr double CIRCLE_HEIGHT = 107;

    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override;

private:
    engine::ref<decoration> circle_;
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

} // namespace packbound::stages::cube_dungeon
