/*
 * Steers a weekday dungeon run from outside its states: it answers events by changing the stage's
 * state and leaves the work to the state entered. start_game lifts the loading screen and begins
 * the run, the dungeon start event moves the lobby on to making monsters, and loaded monsters lead
 * through a short bridge to their appearance. The handlers that change the state first check the
 * current state or mode, so an event that comes at another time changes nothing. A retry passes
 * through idle and then takes the same start_game path.
 */
#include "game/stages/cube_dungeon/controller.h"

#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/cube_dungeon/brain.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/stages/cube_dungeon/util/util_reward.h"

namespace packbound::stages::cube_dungeon {
namespace {
/// The stage a state or the controller works for, once its owner is known to be the vault.
stage_cube_dungeon& as_cube(stage_ingame_abstract* in_stage) { return static_cast<stage_cube_dungeon&>(*in_stage); }
constexpr double BEFORE_APPEAR_SECONDS = 0.5;
} // namespace

controller::controller(stage_ingame_abstract* in_stage) : controller_with_hud(in_stage) {}

void controller::init_util_reward() { util_reward_ = engine::make<cube_dungeon::util::util_reward>(); }

bool controller::add_event() {
    // If the base refuses, no listener is registered here; remove_event keeps the same order, so
    // the two stay paired.
    if (!controller_with_hud::add_event()) return false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_DUNGEON_START, this, [this] {
        // Only the lobby moves on to the monsters, and leaving it brings the HUD back through
        // state_intro's exit.
        if (stage_->state_machine()->current_state() == &engine::instance<cube_dungeon::state::intro::state_intro>())
            stage_->state_machine()->change_state(&engine::instance<cube_dungeon::state::battle::state_make_monster>());
    });
    return true;
}

bool controller::remove_event() {
    if (!controller_with_hud::remove_event()) return false;
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_DUNGEON_START, this);
    return true;
}

bool controller::start_game() {
    stage_->hide_internal();
    loading_manager& loading = loading_manager::getInstance();
    loading.hide_circle();
    loading.hide_curtain(true);
    as_cube(stage_).start_game_internal();
    return true;
}

void controller::onAllMonsterLoaded() {
    // Monsters that finish loading while the battle is on must not send the run back to the
    // appearance.
    if (stage_->brain()->is_battle_mode()) return;
    hand_over_timed(cube_dungeon::state::state_bridge::getInstance(), stage_, BEFORE_APPEAR_SECONDS,
                    [](stage_ingame_abstract* in_stage) { in_stage->brain()->set_monster_appear_state(); });
}

void controller::onEventRevivalSceneShow() {
    if (stage_->state_machine()->current_state() ==
        &engine::instance<cube_dungeon::state::battle::state_revival_wait>())
        stage_->state_machine()->change_state(&engine::instance<cube_dungeon::state::result::state_dungeon_fail>());
}

void controller::onNextStage() {
    if (!stage_->brain()->is_result_mode()) return;
    stage_->brain()->set_idle_state();
    start_game();
}

std::string controller::loading_img_path() const { return img_path("full_img/dungeon/loading.jpg"); }

void controller::onPlayBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_BLACKSMITH1, sound_enum::BGM_VOLUMN_INGAME);
}

} // namespace packbound::stages::cube_dungeon
