#pragma once

#include "game/stages/dungeon/game_data.h"
#include "game/stages/dungeon/intro/intro_list.h"
#include "game/stages/dungeon/scene/bg_scene.h"
#include "game/stages/dungeon/scene/deco_scene.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages::dungeon {
class ui_scene;
}

namespace packbound::stages {
using dungeon_stage_base = stage_with_hud<dungeon::ui_scene, hud_held_by_stage<dungeon::ui_scene>>;
extern template class stage_with_hud<dungeon::ui_scene, hud_held_by_stage<dungeon::ui_scene>>;
} // namespace packbound::stages

namespace packbound::stages::dungeon {

class bg_list;
class bg_scene;
class deco_btm_scene;
class deco_scene;
class intro_list;
class ui_scene;

/// The five-act dungeon: the team walks from gate to gate, fights each act's waves and meets the boss in its room.
/// A run starts as soon as the stage has shown itself, and another of the same dungeon from the result.
class stage_dungeon : public dungeon_stage_base {
public:
    stage_dungeon() : dungeon_stage_base("stage_dungeon") {}

    bool update_bg(double in_move, bool in_need_make_new_item = true) override;
    /// Scrolls the entrance picture while it shows.
    void update_intro(double in_move);
    /// Moves the gateway, its door and the magic print down.
    void move_result(double in_move);
    /// A battle frame of the whole field but the clouds, which a dungeon does not have.
    bool update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts = {}) override {
        in_parts.clouds = false;
        return dungeon_stage_base::update_game(in_elapsed_time, in_need_update_cooltime, in_parts);
    }
    /// Starts a run with the team below the screen; false while the entrance still plays.
    bool start_game_internal();
    void reset() override;

    dungeon::bg_list* bg() const;
    dungeon::bg_scene* bg_scene() const { return bg_scene_; }
    dungeon::deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_; }
    dungeon::deco_scene* deco_scene() const { return deco_scene_; }
    dungeon::intro_list* intro_list() const { return intro_list_; }
    const engine::texture_atlas* atlas_dungeon() const { return atlas_dungeon_; }
    /// The run record of the dungeon.
    dungeon::game_data* game_data() const {
        return static_cast<dungeon::game_data*>(stage_ingame_abstract::game_data_abstract());
    }
    stages::skill_bg_effect* skill_bg_effect() const override;

private:
    // The mode's answers to the states it shares with the other modes.
    boss_room_pieces boss_pieces() const override;
    bool holds_choice_through_change_of_form() const override { return true; }
    bool is_waiting_for_revival(const brain_abstract& in_brain) const override;
    dungeon::ui_scene* held_hud() const override { return ui_scene_; }
    release_order visit_release_order() const override { return release_order::scene_atlases_brain; }

    void init_brain() override;
    void init_controller() override;
    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_atlas() override;
    bool check_complete_load_atlas() override {
        return start_skeleton_load_when(*this, atlas_dungeon_ && atlas_boss_stage_);
    }
    bool init_contents() override;
    bool check_complete_load() override;
    void clear_contents() override;

    engine::ref<dungeon::intro_list> intro_list_;
    engine::ref<dungeon::bg_scene> bg_scene_;
    engine::ref<dungeon::ui_scene> ui_scene_;
    engine::ref<dungeon::deco_btm_scene> deco_btm_scene_;
    engine::ref<dungeon::deco_scene> deco_scene_;
    engine::ref<engine::texture_atlas> atlas_dungeon_;
    engine::ref<engine::texture_atlas> atlas_boss_stage_;
    bool is_loaded_intro_ = false;
    bool is_loaded_bg_scene_ = false;
};

/// For the dungeon's own states and helpers, which no other stage runs.
inline stage_dungeon& as_dungeon(stage_ingame_abstract* in_stage) { return static_cast<stage_dungeon&>(*in_stage); }

} // namespace packbound::stages::dungeon
