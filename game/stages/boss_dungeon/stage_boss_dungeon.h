#pragma once

#include "game/stages/boss_dungeon/act_game_data.h"
#include "game/stages/boss_dungeon/act_mode.h"
#include "game/stages/ingame_abstract/stage_with_hud.h"

namespace engine {
class texture_atlas;
}

namespace packbound::stages {
class shadow_list;
} // namespace packbound::stages

namespace packbound::stages::boss_dungeon {

namespace bg {
class bridge_list;
} // namespace bg

class game_data;

namespace scene {
class act_bg_scene;
class act_deco_btm_scene;
class act_deco_scene;
class act_ui_scene;
} // namespace scene
} // namespace packbound::stages::boss_dungeon

namespace packbound::stages {
using act_stage_base =
    stage_with_hud<boss_dungeon::scene::act_ui_scene, hud_held_by_stage<boss_dungeon::scene::act_ui_scene>>;
extern template class stage_with_hud<boss_dungeon::scene::act_ui_scene,
                                     hud_held_by_stage<boss_dungeon::scene::act_ui_scene>>;
} // namespace packbound::stages

namespace packbound::stages::boss_dungeon {

/// The boss dungeon's rules.
extern const act_mode BOSS_DUNGEON;

/// What the stages of the two ten-act modes share, each over its mode's row: a run of ten acts over a scrolling
/// bridge, with a boss in the last. The stage loads its atlas and bridge, lays out its layers and runs one run after
/// another without loading again. Each mode's stage makes its own brain and controller.
class act_stage : public act_stage_base {
public:
    act_stage(const act_mode& in_mode, std::string in_tag) : act_stage_base(std::move(in_tag)), mode_(in_mode) {}

protected:
    void init() override {
        stage_ingame_abstract::init();
        init_internal_later(*this);
    }
    void init_atlas() override;
    bool check_complete_load_atlas() override { return start_skeleton_load_when(*this, atlas_dungeon_); }
    bool init_contents() override;
    bool check_complete_load() override;

public:
    void reset() override;

protected:
    void clear_contents() override;

public:
    stages::skill_bg_effect* skill_bg_effect() const override;

    /// Scrolls the bridge and its side shadows; a move of 0 changes nothing.
    bool update_bg(double in_move, bool in_need_make_new_item = true) override;
    /// Moves the magic print down by the move; false without its layer.
    bool move_result(double in_move);
    /// A battle frame of the whole field but the clouds, which these modes do not have.
    bool update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts = {}) override {
        in_parts.clouds = false;
        return act_stage_base::update_game(in_elapsed_time, in_need_update_cooltime, in_parts);
    }
    /// Starts a run on the contents there are: false without them, or while a run is still in its intro.
    bool start_game_internal();

    boss_dungeon::bg::bridge_list* bg() const;
    boss_dungeon::scene::act_bg_scene* bg_scene() const { return bg_scene_.get(); }
    boss_dungeon::scene::act_deco_btm_scene* deco_btm_scene() const { return deco_btm_scene_.get(); }
    boss_dungeon::scene::act_deco_scene* deco_scene() const { return deco_scene_.get(); }
    const engine::texture_atlas* atlas_dungeon() const { return atlas_dungeon_.get(); }

protected:
    /// The mode's scenes of the ground, under the fighters and over them.
    virtual engine::ref<boss_dungeon::scene::act_bg_scene> make_bg_scene() const = 0;
    virtual engine::ref<boss_dungeon::scene::act_ui_scene> make_ui_scene() const = 0;
    virtual engine::ref<boss_dungeon::scene::act_deco_btm_scene> make_deco_btm_scene() const = 0;
    virtual engine::ref<boss_dungeon::scene::act_deco_scene> make_deco_scene() const = 0;
    /// Whether the brain is the one that this mode makes; a run starts with no other.
    virtual bool has_mode_brain() const { return brain() != nullptr; }
    /// Forgets what the visit has loaded, with the mode's atlas: the bridge, and whatever else the mode waits for.
    virtual void forget_loads() { is_loaded_bg_scene_ = false; }

private:
    // The modes' answers to the states they share with the other modes.
    bool holds_choice_through_change_of_form() const override { return true; }
    boss_dungeon::scene::act_ui_scene* held_hud() const override { return ui_scene_.get(); }

    friend const act_mode& mode_of(const act_stage& in_stage);
    friend act_game_data* act_data_of(const act_stage& in_stage);

    const act_mode& mode_;
    engine::ref<boss_dungeon::scene::act_bg_scene> bg_scene_;
    engine::ref<boss_dungeon::scene::act_ui_scene> ui_scene_;
    engine::ref<boss_dungeon::scene::act_deco_btm_scene> deco_btm_scene_;
    engine::ref<boss_dungeon::scene::act_deco_scene> deco_scene_;
    engine::ref<engine::texture_atlas> atlas_dungeon_;
    /// The bridge has told that its pictures are in.
    bool is_loaded_bg_scene_ = false;
};

/// The boss dungeon's stage (id 3).
class stage_boss_dungeon : public act_stage {
public:
    stage_boss_dungeon() : act_stage(BOSS_DUNGEON, "stage_boss_dungeon") {}

protected:
    void init_brain() override;
    void init_controller() override;

public:
    /// The brain's run data as the boss dungeon's; null without a brain.
    boss_dungeon::game_data* game_data() const;

protected:
    engine::ref<boss_dungeon::scene::act_bg_scene> make_bg_scene() const override;
    engine::ref<boss_dungeon::scene::act_ui_scene> make_ui_scene() const override;
    engine::ref<boss_dungeon::scene::act_deco_btm_scene> make_deco_btm_scene() const override;
    engine::ref<boss_dungeon::scene::act_deco_scene> make_deco_scene() const override;

private:
    bool is_waiting_for_revival(const brain_abstract& in_brain) const override;
};

/// The stage of a state or a controller of these modes; null for any other stage.
act_stage* as_act_stage(stage_ingame_abstract* in_stage);
/// The mode whose row the stage runs.
inline const act_mode& mode_of(const act_stage& in_stage) { return in_stage.mode_; }
/// The brain's run data, null without a brain: the part that the boss dungeon and the fire mountain share.
inline act_game_data* act_data_of(const act_stage& in_stage) {
    return static_cast<act_game_data*>(in_stage.game_data_abstract());
}

} // namespace packbound::stages::boss_dungeon
