#pragma once

#include "game/stages/game/bg/bg_boss_stage.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/deco/boss_gate/boss_gate.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/deco/shadow/shadow_list.h"
#include "game/stages/game/deco/wall/wall_list.h"
#include "game/stages/game/effect/skill_bg_effect/skill_bg_effect.h"
#include "game/stages/game/result_scene/gateway_scene.h"
#include "game/stages/game/result_scene/result_scene.h"

namespace packbound::stages {
class stage_field;
}

namespace packbound::stages::game::scene {

// The campaign's corridor lies on three layers of the scene: the ground beneath everything, what lies on it under the
// fighters, and what stands above them.

/// The ground: the scrolling list, the result strip, on a boss stage the boss's room, and the gateway.
class bg_scene : public engine::sprite {
public:
    explicit bg_scene(stage_field* in_stage_field);

    /// Makes the boss's room under the gateway, which tells the field stage once it has loaded; nothing when it exists.
    void init_bg_boss_stage();
    /// The ground at its start, the result strip and the gateway hidden; the boss's room hidden and kept on a boss
    /// stage, gone on any other. False before the build.
    bool reset();
    /// False when there is no boss's room.
    bool clear_bg_boss_stage();

protected:
    void init() override;
    void on_dispose() override;

public:
    bg_list_abstract* bg() const { return bg_; }
    stages::result_scene* result_scene() const { return result_scene_; }
    stages::gateway_scene* gateway_scene() const { return gateway_scene_; }
    stages::bg_boss_stage* bg_boss_stage() const { return bg_boss_stage_; }

    /// Sent once both the result strip and the gateway have loaded.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

private:
    engine::ref<bg_list_abstract> bg_;
    engine::ref<stages::result_scene> result_scene_;
    engine::ref<stages::gateway_scene> gateway_scene_;
    engine::ref<stages::bg_boss_stage> bg_boss_stage_;
    bool is_loaded_result_scene_ = false;
    bool is_loaded_gateway_scene_ = false;
    engine::weak<stage_field> stage_field_;
};

/// Beneath the fighters: the skill's ground effect and, on a boss stage, the boss's gate above it.
class deco_btm_scene : public engine::sprite {
public:
    /// Makes the gate from the boss stage's atlas, on top and hidden; nothing without the atlas.
    void init_boss_gate(const engine::texture_atlas* in_atlas);
    /// Hides the gate; true.
    bool reset();
    /// False when there is no gate.
    bool clear_boss_gate();

protected:
    void init() override;
    void on_dispose() override;

public:
    stages::boss_gate* boss_gate() const { return boss_gate_; }
    stages::skill_bg_effect* skill_bg_effect() const { return skill_bg_effect_; }

private:
    engine::ref<stages::skill_bg_effect> skill_bg_effect_;
    engine::ref<stages::boss_gate> boss_gate_;
};

/// Above the fighters: the gateway's door and, but on the blood difficulty, the walls and their shadows.
class deco_scene : public engine::sprite {
public:
    /// The shadows, then the walls, back at their start; the door keeps its state. True.
    bool reset();

protected:
    void init() override;
    void on_dispose() override;

public:
    stages::door* door() const { return door_; }
    stages::wall_list* wall_list() const { return wall_list_; }
    stages::shadow_list* shadow_list() const { return shadow_list_; }

private:
    engine::ref<stages::door> door_;
    engine::ref<stages::wall_list> wall_list_;
    engine::ref<stages::shadow_list> shadow_list_;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::bg_scene;
using game::scene::deco_btm_scene;
using game::scene::deco_scene;
} // namespace packbound::stages
