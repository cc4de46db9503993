#pragma once

#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/deco/side_pieces.h"
#include "game/stages/game/effect/skill_bg_effect.h"
#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/result_scene/result_scene.h"
#include "game/stages/game/scene/boss_scenery.h"

namespace packbound::stages {

class scene;

/// Everything of the campaign's corridor that is neither a fighter nor the HUD, spread over three layers of the scene.
class field_scenery : public boss_scenery {
public:
    /// Sent whenever one of its pieces has loaded.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    field_scenery(scene* in_scene, bool in_is_blood) : scene_(in_scene), is_blood_(in_is_blood) {}

    // The background layer, bottom first; the boss's room and gate, which are null outside a boss stage, are the
    // base's.
    engine::ref<bg_list_abstract> bg;
    engine::ref<result_scene> result;
    engine::ref<intro_list> intro;
    // Beneath the fighters.
    engine::ref<skill_bg_effect> ground_effects;

    /// The blood bridge serves every stage, so the start waits for its pictures here.
    bool is_loaded() const { return result->is_loaded() && gateway->is_loaded() && (!is_blood_ || is_bg_loaded_); }
    void init_boss_room();
    void init_boss_gate(const engine::texture_atlas* in_atlas);
    void clear_boss_pieces();

    /// For a full start: the ground at its beginning and nothing on it.
    void reset();
    /// Removes the walls and shadows, and hides the boss gate.
    void reset_deco();
    void update_bg(double in_move, bool in_need_make_new_item);
    void set_enable_make_new_item(bool in_is_enable);

    /// Moves the result strip, the gateway and its door down.
    void move_result(double in_move);
    void hide_result();

protected:
    void init() override;

private:
    void report_load() { dispatch_event(EVENT_COMPLETE_LOAD); }

    scene* const scene_;
    const bool is_blood_;
    bool is_bg_loaded_ = false;
    // The blood difficulty's bridge has neither.
    engine::ref<wall_list> walls_;
    engine::ref<shadow_list> shadows_;
};

} // namespace packbound::stages
