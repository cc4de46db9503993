/*
 * Connects the campaign's stage to the game's events and turns requests such as start, retry, next
 * stage and revival into state changes, popups, music and rewards. add_event subscribes to the
 * game manager, the reward box and the ground, and remove_event undoes this. A start passes
 * through the curtain into start_game, which either leaves for a story scene or begins the run.
 * Most handlers first check that the stage is the campaign's and that its run data exists, and do
 * nothing otherwise.
 */
#include "game/stages/game/controller.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/brain.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/scene/field_layers.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/util/util_reward.h"
#include "game/ui/popup/args/revival_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::game {
namespace {

using state::battle::state_monster_hiding;
using state::boss_stage::state_boss_stage_go_to_next;
using state::result::state_go_to_next;
using state::result::state_go_to_retry;
using state::result::state_show_reward;

constexpr double START_CURTAIN_SECONDS = 1;

/// The campaign's stage, or null for any other.
stage_field* field_of(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_field*>(in_stage); }

} // namespace

controller::controller(stage_ingame_abstract* in_stage) : controller_with_hud(in_stage) {}

void controller::init_util_reward() { util_reward_ = engine::make<util::util_reward>(); }

bool controller::add_event() {
    // The base subscribes first; a stage of another kind then gets false and none of the listeners
    // below.
    if (!controller_with_hud::add_event() || !field_of(stage_)) return false;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_START, this, [this] {
        if (!as_field(stage_).game_data()) return;
        // A start asked for by hand is no continuation, so a flag left by onNextStage is cleared
        // before the curtain gets start_game as its callback.
        as_field(stage_).game_data()->is_start_consecutively = false;
        loading_manager::getInstance().show_curtain(true, {this, &controller::start_game}, START_CURTAIN_SECONDS);
    });
    hub.add_event_listener(game_enum::EVENT_RETRY_STAGE, this, [this] {
        // Outside a result the request is dropped, so a running battle cannot be restarted through
        // it.
        if (stage_->brain()->is_result_mode())
            stage_->state_machine()->change_state(&engine::instance<state_go_to_retry>());
    });
    hub.add_event_listener(game_enum::EVENT_START_CONSECUTIVELY, this,
                           [this] { as_field(stage_).start_game_consecutively(); });
    hub.add_event_listener(game_enum::EVENT_HIDE_OBJ_TOUCH, this, [this] {
        if (stage_->brain()->is_monster_hiding_mode()) state_monster_hiding::getInstance().check_next_state(stage_);
    });
    // The result scene and its reward box must exist by the time add_event runs.
    as_field(stage_).bg_scene()->result_scene()->reward_box()->add_event_listener(reward_box::EVENT_OPEN, this, [this] {
        stage_->state_machine()->change_state(&engine::instance<state_show_reward>());
    });
    as_field(stage_).bg()->add_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, this,
                                              [this] { as_field(stage_).check_complete_load_start(); });
    return true;
}

// The reward box and the ground are those the stage holds now.
bool controller::remove_event() {
    // If the base declines, the listeners below stay as they are.
    if (!controller_with_hud::remove_event()) return false;
    game_manager& hub = game_manager::getInstance();
    hub.remove_event_listener(game_enum::EVENT_START, this);
    hub.remove_event_listener(game_enum::EVENT_RETRY_STAGE, this);
    hub.remove_event_listener(game_enum::EVENT_START_CONSECUTIVELY, this);
    hub.remove_event_listener(game_enum::EVENT_HIDE_OBJ_TOUCH, this);
    // The game manager's listeners are gone by now for any kind of stage; what follows belongs to
    // the campaign's field alone.
    if (!field_of(stage_)) return true;
    // Each link is tested, so this also works once the stage has let go of a scene or the box.
    if (as_field(stage_).bg_scene() && as_field(stage_).bg_scene()->result_scene() &&
        as_field(stage_).bg_scene()->result_scene()->reward_box())
        as_field(stage_).bg_scene()->result_scene()->reward_box()->remove_event_listener(reward_box::EVENT_OPEN, this);
    if (as_field(stage_).bg())
        as_field(stage_).bg()->remove_event_listener(bg_list_abstract::EVENT_COMPLETE_LOAD, this);
    return true;
}

bool controller::start_game() {
    if (!field_of(stage_)) return false;
    // A scene due for a cleared stage is shown before the run.
    if (const logic::story::story_data* const scene = logic::story::find_due_scene()) {
        // The index is reserved before the stage changes, so that it is already set when the story
        // stage comes up.
        logic::story::story_manager::getInstance().reserved_show_index = scene->index();
        stage_manager::getInstance().change_stage(stage_enum::ID_STORY);
        // True here means that the request was handled, though no run has begun.
        return true;
    }
    stage_->hide_internal();
    // Until the assets are ready this call neither lifts the curtain nor starts the run.
    if (!as_field(stage_).start_assets_ready()) return false;
    loading_manager::getInstance().hide_curtain(true);
    return as_field(stage_).start_game_internal();
}

void controller::onNextStage() {
    if (!field_of(stage_) || !as_field(stage_).game_data() || !stage_->brain()->is_result_mode()) return;
    game_data& run = *as_field(stage_).game_data();
    // An ordinary stage leads straight into the next, so the flag becomes true; after a boss stage
    // it becomes false and the change goes through a state of its own.
    run.is_start_consecutively = !run.is_boss_stage();
    if (run.is_boss_stage()) {
        stage_->state_machine()->change_state(&engine::instance<state_boss_stage_go_to_next>());
        return;
    }
    // Without ready assets the result state stays, with the flag above already set.
    if (as_field(stage_).start_assets_ready())
        stage_->state_machine()->change_state(&engine::instance<state_go_to_next>());
}

void controller::onAllMonsterLoaded() {
    // Monsters that finish loading during a battle must not throw it back to an appearance state.
    if (!field_of(stage_) || !stage_->game_data_abstract() || stage_->brain()->is_battle_mode()) return;
    if (stage_->game_data_abstract()->is_boss_appear_phase())
        stage_->brain()->set_ready_battle_boss_stage_state();
    else
        stage_->brain()->set_monster_appear_state();
}

void controller::onPlayBgm() {
    using namespace sound_enum;
    sound_manager& sound = sound_manager::getInstance();
    if (!field_of(stage_)) return;
    // Failure is asked first because its music wins over any boss music and needs no run data.
    if (stage_->brain()->is_result_fail_mode()) {
        sound.play_bgm(BGM_STAGE_FAIL, BGM_VOLUMN_STAGE_FAIL);
        return;
    }
    const game_data* const run = as_field(stage_).game_data();
    if (!run) return;
    // The boss's appearance is tested before the boss stage, so its own track wins when both hold.
    // With neither, the base picks the music.
    if (run->is_boss_appear_phase())
        sound.play_bgm(BGM_INGAME_BOSS_PHASE3, BGM_VOLUMN_INGAME_BOSS_PHASE3);
    else if (run->is_boss_stage())
        sound.play_bgm(BGM_INGAME_BOSS, BGM_VOLUMN_INGAME_BOSS);
    else
        controller_abstract::onPlayBgm();
}

void controller::onEventRevivalSceneShow() {
    if (!field_of(stage_) || !as_field(stage_).game_data()) return;
    const game_data& run = *as_field(stage_).game_data();
    // The popup gets the run's figures as they stand at this moment, in the order its argument
    // expects.
    popup_manager::getInstance().show(popup_enums::POPUP_REVIVAL,
                                      {run.gain_gold(), run.wave_phase, run.is_boss_appear_phase(),
                                       run.total_gain_reward_during_game_vec(), run.revival_count});
}

bool controller::make_reward(int in_reward_type, int in_reward_index, int in_reward_value, double in_src_x,
                             double in_src_y, int in_dest_index, double in_offset, bool in_is_alpha_ani,
                             engine::ref<engine::object> in_additional_info, bool in_is_ad_reward) {
    if (!util_reward_ || !field_of(stage_) || !as_field(stage_).game_data()) return false;
    // Only one ad reward is given per run data: the first finds the flag false, sets it and goes
    // on, while a second finds it true and is refused. Other rewards never reach the exchange and
    // leave the flag alone.
    if (in_is_ad_reward && std::exchange(as_field(stage_).game_data()->did_gain_ad_reward, true)) return false;
    // The cast holds because init_util_reward makes exactly this type; changing the type there
    // means changing it here.
    return static_cast<util::util_reward*>(util_reward_.get())
        ->make_reward_during_game(stage_, in_reward_type, in_reward_index, in_reward_value, in_src_x, in_src_y,
                                  in_dest_index, in_offset, in_is_alpha_ani, std::move(in_additional_info));
}

bool controller::make_reward_after_stage_clear(double in_src_x, double in_src_y, double in_offset,
                                               bool in_is_alpha_ani) {
    // A missing helper or a stage of another kind gives false before anything is made.
    return util_reward_ && field_of(stage_) &&
           util_reward_->make_reward_after_stage_clear(stage_, in_src_x, in_src_y, in_offset, in_is_alpha_ani);
}

// The qualifier matters: without it the name would find this method, which would call itself
// without end.
std::string controller::loading_img_path() const { return game_enum::loading_img_path(); }

} // namespace packbound::stages::game
