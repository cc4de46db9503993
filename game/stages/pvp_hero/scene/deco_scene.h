#pragma once

#include "game/stages/game/effect/skill_bg_effect.h"
#include "game/ui/kit.h"

namespace packbound::stages::pvp_hero {

/// The arena's lower decoration: what skills draw on the sand, beneath the fighters.
class deco_btm_scene : public engine::sprite {
public:
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>()); }

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The arena's upper decoration, over the fighters; the arena has nothing there.
class deco_scene : public engine::sprite {
public:
    bool reset() { return true; }
};

} // namespace packbound::stages::pvp_hero
