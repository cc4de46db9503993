#pragma once

#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/state/state_machine.h"
#include "game/logic/util/timeout_obj.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class text_field;
}

namespace packbound::stages {

/// A state of any battle mode. States that several modes share are written against this.
using battle_state = state<stage_ingame_abstract>;
using battle_state_machine = packbound::state_machine<stage_ingame_abstract>;

/// What a step of the fight moves; a duel leaves the pets and the clouds standing.
struct field_parts {
    bool pets = true;
    bool clouds = true;
};

/// The spine of every battle mode: it loads and builds what all battles share, runs their frames at the chosen speed,
/// and is the one place from which their parts find each other. Its contents are built anew on every visit.
///
/// Loading runs `init`, `init_atlas`, `check_complete_load_atlas`, the skeletons, `init_contents` and
/// `check_complete_load`; then the controller's `start_game` takes over.
class stage_ingame_abstract : public stage_abstract {
public:
    /// The tag names the mode in trace lines ("stage_field", "stage_dungeon" and so on).
    explicit stage_ingame_abstract(std::string in_tag);
    ~stage_ingame_abstract() override;

protected:
    /// Shows the loading circle and takes the display root; the mode then asks for `init_internal`, a little later.
    void init() override;
    /// The delayed step of the loading: starts the atlases. Always true.
    virtual bool init_internal();
    /// Makes the asset loader and starts the normal skeleton load.
    virtual void init_asset_loader();

private:
    void on_assets_loaded(int in_load_type);

protected:
    /// Builds the parts every battle shares. A mode adds its layers after the base's, then calls
    /// `check_complete_load`, and calls it again whenever one of them has loaded. Always true.
    virtual bool init_contents();
    /// The mode makes its brain here, with the stage as its owner.
    virtual void init_brain() {}
    /// The mode makes its controller here, with the stage.
    virtual void init_controller() {}
    /// A mode with atlases of its own starts them here too, and calls `check_complete_load_atlas` as each arrives.
    virtual void init_atlas();
    /// Asks for the "ingame" and "effect" atlases. Always true.
    virtual bool load_atlas_game();
    /// False and nothing here: the mode starts the skeletons' load once every atlas it needs is in.
    virtual bool check_complete_load_atlas() { return false; }

public:
    /// Prepares a new run without loading anything.
    virtual void reset();

protected:
    /// Attaches the frame loop and the controller's events, once; false when they already are.
    virtual bool add_event();
    /// The reverse; false when they are not attached.
    virtual bool remove_event();

public:
    void show() override;
    /// Only shows the scene and the stage; the mode's start routine uses it.
    virtual void show_internal();
    /// A stage that is loaded but was never made visible keeps its contents, so that it can resume after a story scene.
    void hide() override;

protected:
    /// False for a frame in which the battle stood still.
    virtual bool onEnterFrame();

public:
    // The field's share of a frame, in the order a battle step calls them; false where the part is missing.
    virtual bool update_hero(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool update_pet(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool update_monster(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool update_my_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool update_enemy_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    virtual bool update_reward_maker(double in_elapsed_time);
    virtual bool update_reward_ad_maker(double in_elapsed_time);
    virtual bool update_bullet(double in_elapsed_time);
    /// Not part of a frame: the skeletons' clock already moves the skill effects.
    virtual bool update_skill(double in_elapsed_time);
    /// Moves the tombs with the field; false outside a visit.
    virtual bool move_tomb_list(double in_dy);
    /// Loads the skeletons of the monsters that the mode has reserved, then has them made.
    virtual bool load_monster_db_data(const std::vector<int>& in_monster_indexes);
    /// Only hides the scene and the stage.
    virtual void hide_internal();

protected:
    /// Ends a visit: a mode drops what it holds, then calls the base. The stage itself stays for the next visit.
    virtual void clear_contents();
    /// Clears and drops the brain; false when there is none.
    virtual bool clear_brain();
    /// False and nothing here: the mode tests its layers, then finishes its preparations and starts, once a visit.
    virtual bool check_complete_load() { return false; }

public:
    // These are null outside a visit.
    stages::scene* scene() const { return scene_; }
    stages::character_scene* character_scene() const { return character_scene_; }
    stages::effect_scene* effect_scene() const { return effect_scene_; }
    stages::skill_helper* skill_helper() const { return skill_helper_; }
    stages::item_helper* item_helper() const { return item_helper_; }
    stages::stage_helper* stage_helper() const { return stage_helper_; }
    brain_abstract* brain() const { return brain_; }
    controller_abstract* controller() const { return controller_; }
    battle_state_machine* state_machine() const;
    /// The brain's record of the run.
    stages::game_data_abstract* game_data_abstract() const;
    obj::hero::hero* hero() const;
    obj::pet_list* pet_list() const;
    obj::monster_list* monster_list() const;
    obj::game_obj_list_abstract* my_game_obj_list() const;
    obj::game_obj_list_abstract* enemy_game_obj_list() const;
    obj::tomb_list* tomb_list() const;
    obj::bullet_list* bullet_list() const;
    /// The two clouds; null in the modes without them.
    obj::reward_maker* reward_maker() const;
    obj::reward_ad_maker* reward_ad_maker() const;
    /// The effect layer's pop-ins.
    stages::pop_effect* pop_effect() const;
    obj::reward_list* reward_list() const { return reward_list_; }

    // The HUD's widgets, all null here; a mode's stage answers those its HUD has.
    virtual game_ui::pet_pic* pet_pic() const { return nullptr; }
    virtual game_ui::revival_time* revival_time() const { return nullptr; }
    virtual game_ui::skill* skill() const { return nullptr; }
    virtual game_ui::potion* potion() const { return nullptr; }
    virtual game_ui::potion_select* potion_select() const { return nullptr; }
    virtual game_ui::gold_ui* gold_ui() const { return nullptr; }
    virtual game_ui::gain_reward* gain_reward() const { return nullptr; }
    virtual stages::skill_bg_effect* skill_bg_effect() const { return nullptr; }
    virtual game_ui::boss_info* boss_info() const { return nullptr; }

    /// One step of the whole fight. The seconds are already multiplied by the game speed. Always true.
    virtual bool update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts = {});
    /// The HUD's share of that step; nothing here. Always true.
    virtual bool update_ui_scene(double /*in_elapsed_time*/, bool /*in_need_update_cooltime*/) { return true; }

protected:
    void made() override { set_visible(false); }
    void on_dispose() override;

    friend void leave_battle(stage_ingame_abstract& in_stage);
    friend void init_internal_later(stage_ingame_abstract& in_stage);
    friend bool start_skeleton_load_when(stage_ingame_abstract& in_stage, bool in_mode_atlases_loaded);
    friend bool report_load_when(stage_ingame_abstract& in_stage, bool in_mode_loaded);

    engine::ref<stages::scene> scene_;
    engine::ref<stages::character_scene> character_scene_;
    engine::ref<stages::effect_scene> effect_scene_;
    /// Made by the mode, in `init_brain` and `init_controller`.
    engine::ref<brain_abstract> brain_;
    engine::ref<controller_abstract> controller_;
    engine::ref<stages::skill_helper> skill_helper_;
    engine::ref<stages::item_helper> item_helper_;
    engine::ref<obj::reward_list> reward_list_;
    engine::ref<asset_loader> asset_loader_;

private:
    // The wave watchdog draws its wave again and makes it at once: the load it gave up on may still end, and must
    // not make that wave a second time.
    friend class state_make_monster_abstract;

    engine::ref<stages::stage_helper> stage_helper_;

protected:
    /// The display root, whose frames drive the loop; not owned.
    engine::weak<engine::sprite> vexel_main_;
    /// For the mode's delayed steps.
    timeout_obj timeout_obj_;
    bool did_add_event_ = false;
    bool loaded_normal_ = false;
    bool loaded_atlas_ = false;
    std::string tag_;

private:
    void on_game_atlas_loaded();

    /// Debug builds only: the line of the "debug_text" event, over the whole stage.
    engine::weak<engine::text_field> debug_text_;
};

/// Ends the visit and frees its contents, visible or not.
void leave_battle(stage_ingame_abstract& in_stage);
/// For a mode's `init`: runs `init_internal` shortly, once the loading circle has had a frame to show.
void init_internal_later(stage_ingame_abstract& in_stage);
/// For a mode's `check_complete_load_atlas`: once the battle's atlases are in and the mode's too, starts the
/// skeletons' load, once a visit; false while an atlas is missing.
bool start_skeleton_load_when(stage_ingame_abstract& in_stage, bool in_mode_atlases_loaded);
/// For a mode's `check_complete_load`: true when the contents are built, the shared atlases are in and the mode's own
/// layers are in, until the load is complete. A layer that reports inside `init_contents` would otherwise start the
/// battle twice.
bool report_load_when(stage_ingame_abstract& in_stage, bool in_mode_loaded);

/// For a mode's `clear_contents`: the mode's popups go with the visit, to be made anew on the next.
void remove_mode_popups(std::initializer_list<int> in_popups);
/// For a dungeon's `clear_contents`: the revival questions are off the back key's stack, so the key pauses the run
/// beneath them and the pause may leave. They close with the run rather than stand over the hub, where an answer would
/// spend for a run that is gone.
void close_revival_questions();

} // namespace packbound::stages
