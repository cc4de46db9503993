// The controller's handling of tombs and of everyone who comes back from them.

#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages {
namespace {

using obj::pet_enum::INDEX_MOMO;
using obj::pet_enum::INDEX_UNDERTAKER;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

// A ratio, not an amount of health. The team revival, the undertaker's and the one after the
// battle use it, while onRevivalHero takes its ratio from the event.
constexpr double FULL_HP = 1;
// Runs the check for a reviving pet from the timer instead of inside the tomb event. All tombs
// share one timer, so a second tomb within this time replaces the waiting check, and one check
// serves both.
constexpr double REVIVAL_CHECK_DELAY_MS = 1;
constexpr double COUNTDOWN_FADE_SECONDS = 0.3;
constexpr int HERO_TOMB_INDEX = -1;

void complete_revival_achievement() {
    logic::achievement::achievement_manager::getInstance().dispatch_complete(
        logic::achievement::achievement_enum::ID_REVIVAL);
}

void sort_characters() { game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SORT_ALL); }

// Accepts null, so the result of get_pet can go straight in. A true answer also proves that the
// pet exists, which onTombShow relies on when it calls through get_pet again.
bool is_skill_ready(const obj::pet::pet* in_pet) {
    return in_pet && !in_pet->is_dead() && in_pet->is_skill_cooltime_ok();
}

// Under manual control Momo waits for the player, unless nobody else is left to fight.
bool momo_may_cast(const obj::pet_list& in_pets) {
    const obj::pet::pet* const momo = in_pets.get_pet(INDEX_MOMO);
    // With Momo alone in the list the count is 1, and if there is no sub either, the cast goes
    // ahead even without auto. With two pets the count is 2 and is_skill_auto() decides.
    return is_skill_ready(momo) && (momo->is_skill_auto() || (in_pets.pet_count() <= 1 && !in_pets.is_exist_sub()));
}

// A full pet list has no place for another pet, so only the hero can be raised then. Otherwise
// manual control takes the last tomb fit for rebirth and every other control type the first. The
// result may be null, and the caller checks it.
obj::tomb* choose_tomb(const obj::tomb_list& in_tombs, const obj::pet_list& in_pets) {
    // The hero's tomb goes by its type alone.
    if (in_pets.is_full_list()) return in_tombs.get_item(UNIT_TYPE_HERO, 0);
    return obj::battlefield::control_type() == game_enum::CONTROL_TYPE_MANUAL ? in_tombs.get_last_item_for_rebirth()
                                                                              : in_tombs.get_first_item_for_rebirth();
}

} // namespace

// A running tomb animation holds off defeat, because somebody is about to stand up: with the hero
// dead and no pets left, the answer stays false until the animation ends. A missing hero counts as
// a dead one.
bool controller_abstract::is_failed() const {
    if (!stage_) return false;
    const obj::hero::hero* const hero = stage_->hero();
    return !stage_->tomb_list()->is_playing_revival_ani() && !stage_->pet_list()->is_exist() &&
           (!hero || hero->is_dead()) && !stage_->my_game_obj_list()->is_exist();
}

// Asked before a revival is paid for, so that nothing is charged for a revival that onRevival would ignore.
bool can_revive_current_team() {
    // The cast gives null when the current stage is no battle, and the chain below then stops at
    // its first test.
    const auto* stage = dynamic_cast<const stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
    return stage && stage->controller() && stage->brain() &&
           mode_rules::of(stage).is_waiting_for_revival(*stage->brain()) && stage->controller()->is_failed();
}

// The check also absorbs a repeated request: once the first has raised the hero, is_failed() is
// false and revival_count is not raised again. The reservation has to come before revival_all,
// which reads its health ratio from there.
void controller_abstract::onRevival() {
    if (!is_failed()) return;
    ++stage_->game_data_abstract()->revival_count;
    stage_->game_data_abstract()->reserve_revival(game_enum::REVIVAL_TYPE_ALL, FULL_HP);
    revival_all();
    complete_revival_achievement();
}

bool controller_abstract::revival_all() {
    if (!stage_ || !stage_->hero()) return false;
    obj::hero::hero& hero = *stage_->hero();
    // The result is not tested, unlike in revival_hero: the pets, the tombs and the mode are
    // restored even if the hero's revival returns false.
    hero.revival(stage_->game_data_abstract()->revival_hp_ratio());
    hero.check_unbeatable_after_revival();
    // The list is refreshed before set_revival_pos, so that the places go to the pets that the
    // refreshed list holds.
    stage_->pet_list()->refresh(true, false, true);
    hero.set_y(game_enum::revival_pos_y());
    stage_->pet_list()->set_revival_pos();
    stage_->tomb_list()->reset();

    if (stage_->skill()) stage_->skill()->stop_cooltime();
    if (stage_->pet_pic()) stage_->pet_pic()->reset();
    set_visible_ui(true);
    // Must come before onCheckUseSkillAll below, which asks the brain for its mode to refresh the
    // skill buttons and to decide whether the pets may cast.
    stage_->brain()->set_battle_state();
    // The health ratio has been read by now. A reservation left standing would make the end of a
    // later tomb animation raise the team again.
    stage_->game_data_abstract()->reset_revival();
    sort_characters();
    onPlayBgm();
    onCheckUseSkillAll();
    check_show_boss_info();
    return true;
}

// Only the first half of the revival: it reserves the type and the ratio and starts the tomb's
// animation. The hero stays dead until onRevivalAniEnd reads the reservation and calls
// revival_hero.
void controller_abstract::onRevivalHero(double in_hp_ratio) {
    if (!stage_ || !stage_->hero() || !stage_->hero()->is_dead()) return;
    stage_->game_data_abstract()->reserve_revival(game_enum::REVIVAL_TYPE_HERO, in_hp_ratio);
    // Without its tomb the hero's revival does not start.
    if (!stage_->tomb_list()->ani_rebirth(UNIT_TYPE_HERO, HERO_TOMB_INDEX)) return;
    stage_->hero()->is_revival_ing(true);
    complete_revival_achievement();
}

void controller_abstract::onRevivalAniEnd() {
    stage_->tomb_list()->check_remove();
    // Copied before the branches, since both revivals reset the reservation. A pet raised by
    // onRevivalOne reserves nothing, so neither branch runs for it and only the tombs are tidied.
    const int reserved = stage_->game_data_abstract()->revival_type();
    if (reserved == game_enum::REVIVAL_TYPE_ALL) revival_all();
    if (reserved == game_enum::REVIVAL_TYPE_HERO) revival_hero();
}

// Needs a reservation made beforehand, because the health ratio comes from the run's data. When
// the hero refuses, its place, the countdown and the cooldowns stay as they were.
bool controller_abstract::revival_hero() {
    if (!stage_ || !stage_->hero()) return false;
    obj::hero::hero& hero = *stage_->hero();
    if (!hero.revival(stage_->game_data_abstract()->revival_hp_ratio())) return false;
    hero.check_unbeatable_after_revival();
    hero.set_position(enums::CENTER_X(), game_enum::revival_pos_y());
    if (stage_->revival_time()) stage_->revival_time()->hide();
    stage_->game_data_abstract()->reset_revival();
    if (stage_->skill()) stage_->skill()->stop_cooltime();
    sort_characters();
    onCheckUseSkillHero();
    return true;
}

// Uses no reservation and no tomb animation: the hero gets full health at once and stands where
// its tomb is. Without a tomb it is put at the centre, its own height past the screen's: a height
// of 1000 and a hero of 80 give y = 1080.
bool controller_abstract::revival_hero_after_battle() {
    if (!stage_ || !stage_->hero()) return false;
    obj::hero::hero& hero = *stage_->hero();
    if (!hero.revival(FULL_HP)) return false;
    const position place = stage_->tomb_list()
                               ->get_tomb_pos(UNIT_TYPE_HERO, HERO_TOMB_INDEX)
                               .value_or(position{enums::CENTER_X(), enums::HEIGHT() + hero.height()});
    hero.set_position(place.x(), place.y());
    obj::battlefield::make_effect(obj::effect_enum::TYPE_DEAD, place.x(), place.y());
    return true;
}

void controller_abstract::onRevivalRemainTimeUiSet(const revival_countdown& in_countdown) {
    // Zero or less means that there is no countdown to show, and the aiming is then left alone as
    // well.
    if (in_countdown.revival_time <= 0) return;
    if (game_ui::revival_time* const word = stage_->revival_time()) {
        word->set_time(static_cast<int>(in_countdown.revival_time));
        word->show(COUNTDOWN_FADE_SECONDS);
    }
    onCheckUseSkillHero();
    reset_touch(true, true);
}

void controller_abstract::onRevivalTimeRefresh(double in_seconds) {
    game_ui::revival_time* const word = stage_->revival_time();
    if (!word) return;
    if (in_seconds < 0) {
        word->hide();
        return;
    }
    word->refresh_pos(stage_->game_data_abstract()->is_boss_appear_phase());
    // Adds one before cutting the fraction, so the word never shows 0: 2.4 seconds left gives 3,
    // and 0 gives 1. Negative values have already hidden the word above.
    word->set_time(static_cast<int>(in_seconds + 1));
    word->show(COUNTDOWN_FADE_SECONDS);
}

void controller_abstract::onEventPetDead(const pet_death& in_death) {
    // The portrait is marked for any pet, whether or not a tomb follows. The tomb's place is cut
    // to whole numbers towards zero, so 120.7 becomes 120.
    if (stage_->pet_pic()) stage_->pet_pic()->set_dead(in_death.index);
    // Only these two have any use for a pet's tomb.
    if (stage_->pet_list()->get_pet(INDEX_UNDERTAKER) || stage_->pet_list()->get_pet(INDEX_MOMO))
        game_etc_manager::getInstance().show_tomb(UNIT_TYPE_PET, in_death.index, std::trunc(in_death.origin_x),
                                                  std::trunc(in_death.origin_y));
}

void controller_abstract::onTombShow(const tomb_request& in_tomb) {
    stage_->tomb_list()->add_tomb(in_tomb.unit_type, in_tomb.unit_index, in_tomb.pos_x, in_tomb.pos_y);
    // Momo raises a fallen hero first; otherwise the undertaker may raise somebody from a tomb.
    timeout_obj_.set_timeout({this,
                              [this] {
                                  // The stage is tested again because the controller may have been
                                  // cleared since the timer was set. The pets are looked up anew
                                  // for the same reason: one may have left or died.
                                  if (!stage_ || !stage_->pet_list()) return;
                                  const obj::pet_list& pets = *stage_->pet_list();
                                  // If Momo cannot enter the skill state, control falls through to
                                  // the undertaker, so a refused cast does not use up the check.
                                  if (stage_->hero() && stage_->hero()->is_dead() && momo_may_cast(pets) &&
                                      pets.get_pet(INDEX_MOMO)->set_skill_state())
                                      return;
                                  if (is_enable_revival_skill_use()) pets.get_pet(INDEX_UNDERTAKER)->set_skill_state();
                              }},
                             REVIVAL_CHECK_DELAY_MS);
}

bool controller_abstract::is_enable_revival_skill_use() const {
    if (!stage_ || !stage_->pet_list()) return false;
    const obj::pet::pet* const undertaker = stage_->pet_list()->get_pet(INDEX_UNDERTAKER);
    // Unlike Momo, the undertaker gets no exception for standing alone: without auto it waits for
    // the player.
    return is_skill_ready(undertaker) && undertaker->is_skill_auto() && undertaker->is_action_enable_state();
}

// Works in the opposite order to onRevivalHero: the unit is raised first and the tomb's animation
// follows. If the raising fails, the tomb stays untouched and can be chosen again.
void controller_abstract::onRevivalOne() {
    if (!stage_ || !stage_->pet_list()) return;
    obj::tomb* const tomb = choose_tomb(*stage_->tomb_list(), *stage_->pet_list());
    if (!tomb) return;
    if (tomb->unit_type() == UNIT_TYPE_HERO) {
        stage_->game_data_abstract()->reserve_revival(game_enum::REVIVAL_TYPE_HERO, FULL_HP);
        if (!revival_hero()) return;
    } else {
        if (tomb->unit_type() != UNIT_TYPE_PET || !stage_->pet_list()->revival(tomb->unit_index())) return;
        sort_characters();
    }
    // By now revival_hero has dropped its reservation, so the end of this animation does not raise
    // the hero a second time.
    tomb->ani_rebirth();
}

} // namespace packbound::stages
