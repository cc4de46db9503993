#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/stages/game/game_data.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

namespace packbound::stages {

namespace game::scene {
class bg_scene;
class deco_btm_scene;
class deco_scene;
} // namespace game::scene
using game::scene::bg_scene;
using game::scene::deco_btm_scene;
using game::scene::deco_scene;

class bg_list_abstract;
namespace game::intro {
class intro_list;
}
namespace game {
class controller;
}

using field_stage_base = stage_with_hud<stages::ui_scene, hud_held_by_stage<stages::ui_scene>>;
extern template class stage_with_hud<stages::ui_scene, hud_held_by_stage<stages::ui_scene>>;

/// The campaign: a corridor up which the team runs through three waves, to a chest or to a boss behind its gate.
class stage_field : public field_stage_base {
public:
    stage_field() : field_stage_base("stage_field") {}
    // The field's own layers and the ground, null before the contents are built.
    bg_list_abstract* bg() const;
    game::intro::intro_list* intro_list() const;
    stages::bg_scene* bg_scene() const;
    stages::deco_btm_scene* deco_btm_scene() const;
    stages::deco_scene* deco_scene() const;
    /// The brain's run record, null without a brain.
    game::game_data* game_data() const { return static_cast<game::game_data*>(game_data_abstract()); }

    /// Asks a start that waits for a load again, once a load of it has ended: the next stage's when the team goes on,
    /// else the full start.
    bool check_complete_load_start();
    /// The band of the walk in has built itself: the start waiting for it is asked again.
    bool complete_load_intro();
    /// The boss's room has loaded: the start waiting for it is asked again.
    bool complete_load_bg_boss_stage();
    /// Makes sure a boss stage's atlas, gate and room are in; true at once for another stage.
    bool init_boss_stage();
    /// Starts the current stage with the team below the screen; false without a brain or while the team runs on.
    bool start_game_internal();
    /// Goes on to the current stage without leaving the field; the team keeps walking. False unless idle.
    bool start_game_consecutively();
    /// Lets the boss stage's pieces go.
    void clear_boss_stage();

    bool update_bg(double in_move, bool in_need_make_new_item = true) override;
    /// Moves the result room, the gateway and its door down together.
    bool move_result(double in_move);
    void reset() override;
    stages::skill_bg_effect* skill_bg_effect() const override;

private:
    // What the shared waves and rooms ask of the campaign.
    boss_room_pieces boss_pieces() const override;
    /// The campaign's way, with the stage number and "F" on the HUD.
    appearance_telling telling() const override;
    /// Monsters hide at most once in a run, and never before the boss.
    bool may_monsters_hide(const stages::game_data_abstract& in_run) const override;
    void mark_special_appearance() override;
    hand_over_state* bridge_state() const override;
    bool idle_stands_team_still() const override { return true; }

    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_brain() override;
    void init_controller() override;
    bool init_contents() override;
    bool check_complete_load_atlas() override { return start_skeleton_load_when(*this, true); }
    bool check_complete_load() override;
    void clear_contents() override;
    bool onEnterFrame() override;
    stages::ui_scene* held_hud() const override { return ui_scene_; }

    friend class game::controller;
    /// Makes ready the current stage's intro band, ground and boss pieces; true once they are in, with the loading
    /// circle hidden. While one loads, its report asks the start again (`check_complete_load_start`).
    bool start_assets_ready();

    engine::ref<game::intro::intro_list> intro_list_;
    engine::ref<stages::bg_scene> bg_scene_;
    engine::ref<stages::ui_scene> ui_scene_;
    engine::ref<stages::deco_btm_scene> deco_btm_scene_;
    engine::ref<stages::deco_scene> deco_scene_;
    /// Held while a boss stage is played; its gate is drawn from it.
    engine::ref<engine::texture_atlas> atlas_boss_stage_;
    bool is_loaded_bg_scene_ = false;
    bool is_loaded_boss_stage_bg_ = false;
    /// Whether a start waits for a load; a report that comes without one changes nothing, so a late one cannot
    /// restart a run under way.
    bool is_waiting_start_ = false;
    bool did_ask_boss_atlas_ = false;
};

/// For the campaign's own states and helpers, which no other stage runs.
inline stage_field& as_field(stage_ingame_abstract* in_stage) { return static_cast<stage_field&>(*in_stage); }

} // namespace packbound::stages
