/*
 * Turns the stage's events into state changes. The ground's load event or a retry leads to
 * start_game, which uncovers the stage and starts the run. Once the monsters are loaded, the run
 * goes to the boss entrance or, after a short bridge, to their appearance. The handlers check the
 * current state first, so an event that comes at the wrong time changes nothing.
 */
#include "game/stages/dungeon/controller.h"

#include "game/loading/loading_manager.h"
#include "game/logic/dungeon/dungeon_enum.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/dungeon/brain.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/util/util_reward.h"
#include "game/stages/game/scene/boss_room_pieces.h"

namespace packbound::stages::dungeon {
namespace {

// How long the bridge holds between the monsters being loaded and their appearance.
constexpr double MONSTER_APPEAR_DELAY = 0.5;

} // namespace

controller::controller(stage_ingame_abstract* in_stage) : controller_with_hud(in_stage) {}

void controller::init_util_reward() { util_reward_ = engine::make<dungeon::util_reward>(); }

bool controller::add_event() {
    if (!controller_with_hud::add_event()) return false;
    if (dungeon::bg_list* const ground = as_dungeon(stage_).bg())
        ground->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this] { start_game(); });
    game_manager::getInstance().add_event_listener(game_enum::EVENT_RETRY_STAGE, this, [this] {
        // The idle state is not a ready state, so start_game's own check lets the new run through
        // after this change.
        stage_->state_machine()->change_state(&engine::instance<state_idle>());
        start_game();
    });
    return true;
}

bool controller::remove_event() {
    if (!controller_with_hud::remove_event()) return false;
    // The cast to the dungeon's stage needs this check, while the retry listener below hangs on
    // the game manager and goes whatever the stage is.
    if (stage_ && is_dungeon_stage(stage_))
        if (dungeon::bg_list* const ground = as_dungeon(stage_).bg())
            ground->remove_event_listener(bg_list::EVENT_COMPLETE_LOAD, this);
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_RETRY_STAGE, this);
    return true;
}

bool controller::start_game() {
    if (!is_dungeon_stage(stage_)) return false;
    // A second start while the entrance plays leaves it as it is, shown.
    if (stage_->brain()->is_ready_mode()) return false;
    loading_manager& loading = loading_manager::getInstance();
    stage_->hide_internal();
    loading.hide_circle();
    loading.hide_curtain(true);
    as_dungeon(stage_).start_game_internal();
    return true;
}

void controller::onAllMonsterLoaded() {
    // Monsters that finish loading in the middle of a fight must not send it back to the
    // appearance.
    if (stage_->brain()->is_battle_mode()) return;
    // The boss has an entrance state of its own, so this branch leaves before the magic print is
    // hidden and the bridge is set.
    if (stage_->game_data_abstract()->is_boss_appear_phase()) {
        stage_->brain()->set_ready_battle_boss_stage_state();
        return;
    }
    as_dungeon(stage_).deco_scene()->magic_print()->ani_hide();
    hand_over(state::state_bridge::getInstance(), stage_, MONSTER_APPEAR_DELAY, enter_state<state_monster_appear>);
}

void controller::onEventRevivalSceneShow() {
    // The wait turns into a failure here. In any other state, for instance after a revival has put
    // the party back into battle, the call does nothing.
    if (stage_->state_machine()->current_state() == &engine::instance<state_revival_wait>())
        stage_->state_machine()->change_state(&engine::instance<state_dungeon_fail>());
}

void controller::onNextStage() {
    if (stage_->brain()->is_result_mode()) stage_->state_machine()->change_state(&engine::instance<state_go_to_next>());
}

std::string controller::loading_img_path() const { return logic::dungeon::dungeon_enum::loading_img_path(); }

} // namespace packbound::stages::dungeon
