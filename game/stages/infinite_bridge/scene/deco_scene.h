#pragma once

#include "game/stages/game/deco/door.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/infinite_bridge/deco/cloud_list.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

namespace scene {

/// Beneath the team: the magic circles and flashes of the skills.
class deco_btm_scene : public engine::sprite {
public:
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }
    bool reset() { return true; }

private:
    void init() override;

    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
};

/// Over the team: the gateway's door.
class deco_scene : public engine::sprite {
public:
    stages::door* door() const { return door_; }
    bool reset() { return true; }

private:
    void init() override;

    engine::ref<stages::door> door_;
};
/// Over the field: the clouds.
class deco_top_scene : public engine::sprite {
public:
    explicit deco_top_scene(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// Null before it first joins the screen.
    infinite_bridge::cloud_list* cloud() const { return cloud_; }
    bool reset() { return true; }

private:
    /// Builds its clouds when it first joins the screen.
    void made() override {
        kit::on_first_joining(this, {this, [this] { init(); }});
    }
    void init() override;

    const engine::texture_atlas* atlas_;
    engine::ref<infinite_bridge::cloud_list> cloud_;
};
} // namespace scene
using namespace scene;

} // namespace packbound::stages::infinite_bridge
