#pragma once

#include "game/logic/enums.h"
#include "game/stages/game/bg/stacked_backdrop.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/pvp_hero/bg/bg.h"
#include "game/ui/kit.h"

namespace packbound::stages::pvp_hero::scene {

/// The arena's background layer; it tells when its backdrop is in.
class bg_scene : public stages::backdrop_layer<bg::bg_list> {
public:
    /// The arena never changes: nothing to put back.
    bool reset() { return true; }
};

/// The arena's lower decoration: what skills draw on the sand, beneath the fighters. It makes it once it has joined
/// the field.
class deco_btm_scene : public engine::sprite {
public:
    bool reset() { return true; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

protected:
    void init() override {
        kit::on_first_joining(
            this, {this, [this] { skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>()); }});
    }
    void on_dispose() override {
        skill_bg_effect_ = kit::clear(skill_bg_effect_);
        engine::sprite::on_dispose();
    }

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// The arena's upper decoration, over the fighters; the arena has nothing there.
class deco_scene : public engine::sprite {
public:
    bool reset() { return true; }
};

} // namespace packbound::stages::pvp_hero::scene
