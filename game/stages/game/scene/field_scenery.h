#pragma once

#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/scene/boss_scenery.h"
#include "game/stages/game/scene/field_layers.h"

namespace packbound::stages::game::scene {

/// Everything of the campaign's corridor that is neither a fighter nor the HUD, spread over three layers of the scene.
class field_scenery : public boss_scenery {
public:
    /// Over the layers that the stage has made; their pieces as the field's states reach them.
    field_scenery(stages::bg_scene* in_bg_scene, stages::deco_btm_scene* in_deco_btm_scene,
                  stages::deco_scene* in_deco_scene, game::intro::intro_list* in_intro, bool in_is_blood)
        : bg_scene(in_bg_scene), deco_btm_scene(in_deco_btm_scene), deco_scene(in_deco_scene), intro(in_intro),
          is_blood_(in_is_blood) {}

    // The three layers, and their pieces as the field's states reach them; the boss's room and gate, which are null
    // outside a boss stage, are the base's.
    engine::ref<stages::bg_scene> bg_scene;
    engine::ref<stages::deco_btm_scene> deco_btm_scene;
    engine::ref<stages::deco_scene> deco_scene;
    engine::ref<bg_list_abstract> bg;
    engine::ref<result_scene> result;
    engine::ref<game::intro::intro_list> intro;
    // Beneath the fighters.
    engine::ref<skill_bg_effect> ground_effects;

    /// The background layer: its result strip and gateway.
    bool is_loaded() const { return bg_scene->is_loaded(); }
    /// The blood bridge serves every stage, so the start waits for its pictures here.
    bool is_ground_ready() const { return !is_blood_ || is_bg_loaded_; }
    void init_boss_room();
    void init_boss_gate(const engine::texture_atlas* in_atlas);
    void clear_boss_pieces();

    /// The ground at its beginning and nothing on it; the boss's room stays only on a boss stage.
    void reset();
    /// Puts the shadows and walls back at their start, then hides the boss gate.
    void reset_deco();
    void update_bg(double in_move, bool in_need_make_new_item);
    void set_enable_make_new_item(bool in_is_enable);

    /// Moves the result strip, the gateway and its door down.
    void move_result(double in_move);
    void hide_result();

protected:
    void init() override;

private:
    const bool is_blood_;
    bool is_bg_loaded_ = false;
};

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::field_scenery;
} // namespace packbound::stages
