// The controller's handling of skills and potions that the player aims by touch.

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/util/item_helper.h"
#include "game/stages/ingame_abstract/util/skill_helper.h"

namespace packbound::stages {

using logic::skill::skill_manager;

// Clears what is seen but leaves the selected skill and item in the run's data. use_skill and
// onUseSkill count on that split, while reset_touch forgets the selection too.
bool controller_abstract::reset_touch_point(bool in_my_team_touch_enable, bool in_potion_refresh) {
    if (!stage_) return false;
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(false, false);
    stage_->character_scene()->reset_touch_point(in_my_team_touch_enable);
    stage_->tomb_list()->set_visible_touch_point(false);
    stage_->reward_list()->set_touchable(true);
    if (stage_->potion_select()) stage_->potion_select()->hide();
    if (in_potion_refresh && stage_->potion()) stage_->potion()->refresh(stage_->brain()->is_battle_mode());
    return true;
}

bool controller_abstract::reset_touch(bool in_my_team_touch_enable, bool in_potion_refresh) {
    if (!stage_ || !stage_->game_data_abstract()) return false;
    reset_touch_point(in_my_team_touch_enable, in_potion_refresh);
    // The source unit is kept, so a remembered unit alone does not mean that a skill is waiting;
    // the index has to be tested with it.
    stage_->game_data_abstract()->select_skill_index = -1;
    stage_->game_data_abstract()->select_item_index = -1;
    return true;
}

bool controller_abstract::set_ready_state() {
    if (!stage_) return false;
    game_etc_manager::getInstance().dispatch_character_dark_layer_visible(true, false);
    return true;
}

void controller_abstract::onTouchSkill(int in_skill_index) {
    obj::hero::hero* const hero = stage_ ? stage_->hero() : nullptr;
    if (!hero || !stage_->game_data_abstract() || hero->is_dead() || hero->is_skill_ani_ing() ||
        in_skill_index == obj::skill_enum::INDEX_AGRO_ALL_ATTACK_SKILL)
        return;
    game_data_abstract& run = *stage_->game_data_abstract();
    // A second touch on the same skill cancels it: with 3 waiting, touching 3 resets and touching
    // 5 goes on to select 5. The source is compared too, since a pet's skill waits in the same
    // field.
    if (run.select_skill_index == in_skill_index && run.select_src_unit.get() == hero) {
        reset_touch(true, false);
        return;
    }
    // A skill and a potion must not wait for a target together, so choosing one drops the other;
    // onTouchItem does the reverse.
    run.select_item_index = -1;
    run.select_src_unit = hero;
    // The hero keeps the touched skill even when the selection is refused.
    hero->skill_index(in_skill_index);
    stage_->skill_helper()->touch_skill(hero, in_skill_index);
}

void controller_abstract::onTouchPetSkill(obj::pet::pet* in_pet) {
    if (!stage_ || !in_pet || in_pet->is_dead() ||
        in_pet->skill_index() == obj::skill_enum::INDEX_AGRO_ALL_ATTACK_SKILL || !stage_->game_data_abstract())
        return;
    game_data_abstract& run = *stage_->game_data_abstract();
    // The test against -1 is needed because reset_touch keeps the source unit. Without it, the
    // first touch after a cancel would count as another cancel and the pet's skill could not be
    // chosen again.
    if (run.select_skill_index != -1 && run.select_src_unit.get() == in_pet) {
        reset_touch(true, false);
        return;
    }
    run.select_item_index = -1;
    run.select_src_unit = in_pet;
    stage_->skill_helper()->touch_skill(in_pet, in_pet->skill_index());
}

void controller_abstract::onTouchUnit(obj::unit::unit* in_unit) {
    if (!stage_ || stage_->brain()->is_result_mode() || stage_->brain()->is_ready_mode() || !in_unit) return;
    // A touch that reserves nothing still hides the markers and the potion picker, so touching a
    // unit always ends the aiming on screen.
    if (!use_skill(in_unit)) reset_touch_point(true, true);
}

bool controller_abstract::use_skill(obj::unit::unit* in_unit) {
    if (!stage_ || !stage_->game_data_abstract()) return false;
    game_data_abstract& run = *stage_->game_data_abstract();
    // onTouchItem sets the source to null, so a unit touched while a potion waits is not taken for
    // a skill's target.
    if (!run.select_src_unit) return false;
    // The index is cleared before the helper answers: with 4 waiting, the helper gets 4 and the
    // run holds -1. A refusal therefore ends the selection as well, and the skill must be touched
    // again.
    const int skill_index = std::exchange(run.select_skill_index, -1);
    if (!stage_->skill_helper()->reserve_skill(run.select_src_unit, in_unit, skill_index)) return false;
    reset_touch_point(false, false);
    return true;
}

void controller_abstract::onUseSkill(int in_skill_index) {
    if (!stage_ || !stage_->skill()) return;
    // The cooldown starts before the refresh, so that the buttons are drawn with it already
    // running.
    stage_->skill()->start_cooltime(in_skill_index);
    onCheckUseSkillHero();
    reset_touch_point(true, false);
    log_skill_use(in_skill_index);
}

bool controller_abstract::log_skill_use(int in_skill_index) {
    // An index without a row in the skill data is not logged, which keeps the event from being
    // sent without a name.
    const obj::skill_data* const row = obj::skill_row(in_skill_index);
    if (!row) return false;
    logic::log::log::getInstance().track_event(
        logic::log::log_enum::CATEGORY_SKILL_USE, row->name(),
        logic::stage_data::stage_data_manager::getInstance().current_stage_for_log());
    return true;
}

void controller_abstract::onCheckUseSkillHero() {
    if (stage_->skill()) stage_->skill()->refresh(stage_->brain()->is_battle_mode());
}

void controller_abstract::onCheckUseSkillAll() {
    onCheckUseSkillHero();
    // The hero's buttons are refreshed in every mode, but the pets are asked to cast only in
    // battle or while a change of mode is being readied.
    if (stage_->brain()->is_battle_mode() || stage_->brain()->is_change_mode_ready_mode())
        stage_->pet_list()->check_use_skill();
}

void controller_abstract::onTouchItem(int in_item_index) {
    if (!stage_ || !stage_->game_data_abstract()) return;
    game_data_abstract& run = *stage_->game_data_abstract();
    // Any waiting potion is cancelled, even when another one is touched: with 2 waiting, a touch
    // on 5 only resets, and 5 needs a second touch. Skills differ, as there a new one replaces the
    // old.
    if (run.select_item_index != -1) {
        reset_touch(true, true);
        return;
    }
    run.select_skill_index = -1;
    run.select_src_unit = nullptr;
    stage_->item_helper()->touch_item(in_item_index);
}

void controller_abstract::onPotionUse(const unit_id& in_target) {
    obj::unit::unit* const target = get_unit(in_target.unit_type, in_target.unit_index);
    // The target may have died or left between the event and this call; the potion is then not
    // spent.
    if (target && !target->is_dead()) use_item(target);
}

bool controller_abstract::use_item(obj::unit::unit* in_unit) {
    // On a refusal the markers and the picker stay up, so the player can still pick another
    // target.
    if (!stage_ || !stage_->item_helper()->use_item(in_unit)) return false;
    reset_touch_point(true, true);
    return true;
}

obj::unit::unit* controller_abstract::get_unit(int in_unit_type, int in_unit_index) const {
    // The index is ignored for the hero. The result can be null for a missing hero as well as for
    // an absent pet, so callers test it.
    if (in_unit_type == obj::unit_enum::UNIT_TYPE_HERO) return stage_->hero();
    if (in_unit_type == obj::unit_enum::UNIT_TYPE_PET && stage_->pet_list())
        return stage_->pet_list()->get_pet(in_unit_index);
    return nullptr;
}

} // namespace packbound::stages
