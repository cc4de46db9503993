#pragma once

#include "game/stages/cube_dungeon/game_data.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::cube_dungeon::bg {
class bg_list;
}
namespace packbound::stages::cube_dungeon::scene {
class bg_scene;
class deco_btm_scene;
class deco_scene;
class ui_scene;
} // namespace packbound::stages::cube_dungeon::scene

namespace packbound::stages {
namespace cube_dungeon {
/// The vault keeps its HUD among its own scenes, after the two decorations.
using cube_stage_base = stage_with_hud<scene::ui_scene, hud_held_by_stage<scene::ui_scene>>;
} // namespace cube_dungeon
extern template class stage_with_hud<cube_dungeon::scene::ui_scene, hud_held_by_stage<cube_dungeon::scene::ui_scene>>;
} // namespace packbound::stages

namespace packbound::stages::cube_dungeon {

/// A weekday dungeon: one wave of four pets' shadows in a vault, fought for a cube. A run restarts in place.
class stage_cube_dungeon : public cube_stage_base {
public:
    stage_cube_dungeon() : stage_with_hud("stage_cube_dungeon") {}

private:
    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_atlas() override;
    bool check_complete_load_atlas() override { return start_skeleton_load_when(*this, atlas_dungeon_ != nullptr); }
    bool init_contents() override;
    void init_brain() override;
    void init_controller() override;
    bool check_complete_load() override;

public:
    void reset() override;

private:
    void clear_contents() override;
    /// Stops hearing the brain before it is let go.
    bool clear_brain() override;

public:
    stages::skill_bg_effect* skill_bg_effect() const override;
    /// Starts a run with the title; false while one is already in its title or lobby.
    bool start_game_internal();
    /// A battle frame of the whole field but the clouds, which the vault does not have.
    bool update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts = {}) override {
        in_parts.clouds = false;
        return stage_with_hud::update_game(in_elapsed_time, in_need_update_cooltime, in_parts);
    }
    cube_dungeon::bg::bg_list* bg() const;
    cube_dungeon::scene::bg_scene* bg_scene() const { return bg_scene_; }
    cube_dungeon::scene::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_; }
    cube_dungeon::scene::deco_scene* deco_scene() const { return deco_scene_; }
    const engine::texture_atlas* atlas_dungeon() const { return atlas_dungeon_; }
    /// The run data of the vault's run.
    cube_dungeon::game_data* game_data() const {
        return static_cast<cube_dungeon::game_data*>(stage_ingame_abstract::game_data_abstract());
    }

private:
    bool holds_choice_through_change_of_form() const override { return true; }
    bool is_waiting_for_revival(const brain_abstract& in_brain) const override;

    cube_dungeon::scene::ui_scene* held_hud() const override { return ui_scene_; }

    engine::ref<cube_dungeon::scene::bg_scene> bg_scene_;
    engine::ref<cube_dungeon::scene::deco_btm_scene> deco_btm_scene_;
    engine::ref<cube_dungeon::scene::deco_scene> deco_scene_;
    engine::ref<cube_dungeon::scene::ui_scene> ui_scene_;
    engine::ref<engine::texture_atlas> atlas_dungeon_;
    bool is_loaded_bg_scene_ = false;
    bool is_loaded_brain_ = false;
};

} // namespace packbound::stages::cube_dungeon
