#include "game/stages/boss_dungeon/controller.h"

#include "game/loading/loading_manager.h"
#include "game/logic/dungeon/dungeon_enum.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/boss_dungeon/brain.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/util/util_reward.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"

namespace packbound::stages::boss_dungeon {

void controller::init_util_reward() { util_reward_ = engine::make<boss_dungeon::util_reward>(); }

stage_boss_dungeon& controller::stage() const { return static_cast<stage_boss_dungeon&>(*stage_); }

void controller::subscribe() {
    controller_abstract::subscribe();
    game_manager& hub = game_manager::getInstance();
    listen(obj::pet_manager::getInstance(), obj::pet_manager::EVENT_REFRESH_SUB_PET_POS, this, [this] {
        if (stage_->state_machine()->is_in<state_intro>()) state_intro_title_show::set_sub_pet_pos(stage_->pet_list());
    });
    listen(hub, game_enum::EVENT_DUNGEON_START, this, [this] {
        if (stage_->state_machine()->is_in<state_intro>()) stage_->change_state<state_move_bridge>();
    });
    listen(hub, game_enum::EVENT_MOVE_BRIDGE_END, this, [this] {
        if (stage_->state_machine()->is_in<state_move_bridge>()) stage_->change_state<state_make_monster>();
    });
    if (stage().mode().shows_every_monster)
        listen(*stage_->monster_list(), obj::monster_list::EVENT_MONSTER_DEAD, this, &controller::onMonsterDead);
    listen(hub, game_enum::EVENT_RETRY_STAGE, this, &controller::onRetryStage);
}

bool controller::start_game() {
    if (!stage_) return false;
    stage_->hide_internal();
    loading_manager::getInstance().hide_circle();
    loading_manager::getInstance().hide_curtain(true);
    // A run still in its intro is not started again.
    return stage().start_game_internal();
}

void controller::onRetryStage() {
    stage_->change_state<state_idle>();
    start_game();
}

void controller::onPlayBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_STORY, sound_enum::BGM_VOLUMN_INGAME);
}

void controller::onAllMonsterLoaded() {
    if (stage_->brain()->is_battle_mode()) return;
    if (stage_->state_machine()->was_in<state_battle>())
        state_bridge::getInstance().wait(stage_, 0.5, enter_state<state_monster_appear>);
    else
        stage_->change_state<state_go_to_battle>();
}

void controller::onNextStage() {
    if (stage_->brain()->is_result_mode()) stage_->change_state<state_go_to_next>();
}

void controller::onEventRevivalSceneShow() {
    if (stage_->state_machine()->is_in<state_revival_wait>()) stage_->change_state<state_dungeon_fail>();
}

void controller::onMonsterDead(int in_id, int) {
    stages::game_ui::boss_info* const panel = stage_->boss_info();
    if (!panel) return;
    panel->remove_multi_item(in_id);
    if (stage_->monster_list()->count() == 1) panel->refresh(stage_->monster_list()->get_item(0));
}

void controller::onEventPetDead(const pet_death& in_death) {
    controller_abstract::onEventPetDead(in_death);
    // The undertaker will raise the fallen himself.
    if (is_enable_revival_skill_use()) return;
    const int joined = stage_->pet_list()->participate_sub_pet();
    if (joined < 0) return;
    if (stage_->pet_pic()) stage_->pet_pic()->reset_after_revival(stage_->pet_list(), joined);
}

bool controller::check_show_boss_info() {
    if (!stage_->boss_info()) return false;
    stage_->boss_info()->show();
    return true;
}

bool controller::is_failed() const {
    return !stage_->tomb_list()->is_playing_revival_ani() && !stage_->pet_list()->is_exist() &&
           !stage_->pet_list()->is_exist_sub() && stage_->hero()->is_dead() && !stage_->my_game_obj_list()->is_exist();
}

std::string controller::loading_img_path() const { return logic::dungeon::dungeon_enum::loading_img_path(); }

bool controller::game_end(int in_clear_act, double /*in_gold*/, double /*in_ruby*/) {
    stage().run().report_end(in_clear_act);
    return true;
}

} // namespace packbound::stages::boss_dungeon
