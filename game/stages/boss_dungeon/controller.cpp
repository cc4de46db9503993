/*
 * Starts a run from behind the loading screen, keeps the boss panel and the pets in step with
 * deaths, and judges whether the team is beaten. The moves from state to state are made by the
 * template built on this base, which also connects `onMonsterDead` where the mode wants it.
 */
#include "game/stages/boss_dungeon/controller.h"

#include "game/loading/loading_manager.h"
#include "game/logic/dungeon/dungeon_enum.h"
#include "game/logic/game/game_enum.h"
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

void act_controller_base::init_util_reward() { util_reward_ = engine::make<boss_dungeon::util::util_reward>(); }

// Asked both when listeners are added and when they are removed, so the mode's answer must not
// change in between. The cast needs a stage that is an `act_stage`.
bool hears_monster_deaths(const stage_ingame_abstract* in_stage) {
    return mode_of(static_cast<const act_stage&>(*in_stage)).shows_every_monster;
}

bool act_controller_base::start_game() {
    if (!stage_) return false;
    stage_->hide_internal();
    loading_manager::getInstance().hide_circle();
    loading_manager::getInstance().hide_curtain(true);
    // A run still in its intro is not started again.
    return static_cast<act_stage&>(*stage_).start_game_internal();
}

void act_controller_base::onPlayBgm() {
    sound_manager::getInstance().play_bgm(sound_enum::BGM_STORY, sound_enum::BGM_VOLUMN_INGAME);
}

void act_controller_base::onMonsterDead(int in_id, int) {
    stages::game_ui::boss_info* const panel = stage_->boss_info();
    if (!panel) return;
    panel->remove_multi_item(in_id);
    // At a count of exactly one the panel turns to the list's first monster; at any other count it
    // just loses the dead one's entry.
    if (stage_->monster_list()->monster_count() == 1) panel->refresh(stage_->monster_list()->get_item(0));
}

void act_controller_base::onEventPetDead(const pet_death& in_death) {
    controller_abstract::onEventPetDead(in_death);
    // The undertaker will raise the fallen himself.
    if (is_enable_revival_skill_use()) return;
    const int joined = stage_->pet_list()->participate_sub_pet();
    // A negative number means that no reserve pet stepped in, so the pet picture stays as it is.
    if (joined < 0) return;
    if (stage_->pet_pic()) stage_->pet_pic()->reset_after_revival(stage_->pet_list(), joined);
}

bool act_controller_base::check_show_boss_info() {
    if (!stage_->boss_info()) return false;
    stage_->boss_info()->show();
    return true;
}

// One sign of life is enough: with the hero dead and the field empty, a single reserve pet or a
// revival animation still playing keeps the run going. A missing hero counts as dead.
bool act_controller_base::is_failed() const {
    const obj::hero::hero* const hero = stage_->hero();
    return !stage_->tomb_list()->is_playing_revival_ani() && !stage_->pet_list()->is_exist() &&
           !stage_->pet_list()->is_exist_sub() && (!hero || hero->is_dead()) && !stage_->my_game_obj_list()->is_exist();
}

std::string act_controller_base::loading_img_path() const { return logic::dungeon::dungeon_enum::loading_img_path(); }

} // namespace packbound::stages::boss_dungeon
