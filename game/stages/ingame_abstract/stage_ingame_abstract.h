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

    const std::string& tag() const { return tag_; }

    void show() override;
    /// A stage that is loaded but was never made visible keeps its contents, so that it can resume after a story scene.
    void hide() override;
    /// Ends the visit and frees its contents, visible or not.
    void leave();
    // Only change what is seen; the mode's start routine uses them.
    void show_internal();
    void hide_internal();
    /// Prepares a new run without loading anything.
    virtual void reset();

    /// One step of the whole fight. The seconds are already multiplied by the game speed. Always true.
    virtual bool update_game(double in_elapsed_time, bool in_need_update_cooltime, field_parts in_parts = {});
    /// The HUD's share of that step; nothing here. Always true.
    virtual bool update_ui_scene(double /*in_elapsed_time*/, bool /*in_need_update_cooltime*/) { return true; }
    /// Enters a state of the mode.
    template <class State> void change_state() { state_machine()->template change_state<State>(); }
    // The field's share of a frame, in the order a battle step calls them; false where the part is missing.
    bool update_hero(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_pet(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_monster(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_my_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_enemy_game_obj(double in_elapsed_time, bool in_need_update_cooltime);
    bool update_reward_maker(double in_elapsed_time);
    bool update_reward_ad_maker(double in_elapsed_time);
    bool update_bullet(double in_elapsed_time);
    /// Not part of a frame: the skeletons' clock already moves the skill effects.
    bool update_skill(double in_elapsed_time);
    /// Moves the tombs with the field; false outside a visit.
    bool move_tomb_list(double in_dy);
    /// Loads the skeletons of the monsters that the mode has reserved, then has them made.
    bool load_monster_db_data(const std::vector<int>& in_monster_indexes);
    /// Forgets a monster load that is still under way: its end makes nothing.
    void abandon_monster_load();

    // These are null outside a visit.
    stages::scene* scene() const { return scene_; }
    stages::character_scene* character_scene() const { return character_scene_; }
    stages::effect_scene* effect_scene() const { return effect_scene_; }
    /// The effect layer's pop-ins.
    stages::pop_effect* pop_effect() const;
    stages::skill_helper* skill_helper() const { return skill_helper_; }
    stages::item_helper* item_helper() const { return item_helper_; }
    stages::stage_helper* stage_helper() const { return stage_helper_; }
    brain_abstract* brain() const { return brain_; }
    controller_abstract* controller() const { return controller_; }
    obj::reward_list* reward_list() const { return reward_list_; }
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

protected:
    void made() override { set_visible(false); }
    void on_dispose() override;

    /// The mode makes its brain here, with the stage as its owner.
    virtual void init_brain() {}
    /// The mode makes its controller here, with the stage.
    virtual void init_controller() {}

    void init() override;
    /// The delayed step of the loading: starts the atlases. Always true.
    bool init_internal();
    /// A mode with atlases of its own starts them here too, and calls `check_complete_load_atlas` as each arrives.
    virtual void init_atlas();
    /// Asks for the "ingame" and "effect" atlases. Always true.
    bool load_atlas_game();
    virtual bool is_mode_atlas_loaded() const { return true; }
    /// Once every atlas is in, starts the skeletons' load; false while an atlas is missing.
    bool check_complete_load_atlas();
    /// Makes the asset loader and starts the normal skeleton load.
    void init_asset_loader();
    /// A mode adds its layers after the base's, and calls `check_complete_load` whenever one of them has loaded.
    /// Builds the parts every battle shares. Always true.
    virtual bool init_contents();
    virtual bool is_mode_loaded() const { return true; }
    /// True once everything was in and the start was reported.
    bool check_complete_load();
    /// Clears and drops the brain; false when there is none.
    virtual bool clear_brain();
    /// Runs once everything is in. By default the battle starts at once.
    virtual void on_complete_load();
    /// A mode drops what it holds, then calls the base.
    virtual void clear_contents();
    /// For a side mode's `clear_contents`: the hub composes its stats by the game type, so it goes back to the
    /// campaign's, and the mode's popups go with the visit.
    static void leave_side_mode(std::initializer_list<int> in_popups);
    /// The mode's popups go with the visit, to be made anew on the next.
    static void remove_mode_popups(std::initializer_list<int> in_popups);
    /// For a dungeon's `clear_contents`: the revival questions are off the back key's stack, so the key pauses the run
    /// beneath them and the pause may leave. They close with the run rather than stand over the hub, where an answer
    /// would spend for a run that is gone.
    static void close_revival_questions();

    /// False for a frame in which the battle stood still.
    virtual bool onEnterFrame();

    /// For the mode's delayed steps.
    timeout_obj timeout_obj_;
    /// Made by the mode, in `init_brain` and `init_controller`.
    engine::ref<brain_abstract> brain_;
    engine::ref<controller_abstract> controller_;

private:
    void on_game_atlas_loaded();
    void on_assets_loaded(int in_load_type);
    /// Attaches the frame loop and the controller's events, once; false when they already are.
    bool add_event();
    /// The reverse; false when they are not attached.
    bool remove_event();

    engine::ref<stages::scene> scene_;
    engine::ref<stages::character_scene> character_scene_;
    engine::ref<stages::effect_scene> effect_scene_;
    engine::ref<stages::skill_helper> skill_helper_;
    engine::ref<stages::item_helper> item_helper_;
    engine::ref<obj::reward_list> reward_list_;
    engine::ref<asset_loader> asset_loader_;
    engine::ref<stages::stage_helper> stage_helper_;
    /// The display root, whose frames drive the loop; not owned.
    engine::weak<engine::sprite> vexel_main_;
    /// Debug builds only: the line of the "debug_text" event, over the whole stage.
    engine::weak<engine::text_field> debug_text_;
    bool loaded_normal_ = false;
    bool loaded_atlas_ = false;
    bool did_report_load_ = false;
    bool did_add_event_ = false;
    std::string tag_;
};

} // namespace packbound::stages
