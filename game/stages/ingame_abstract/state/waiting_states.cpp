/*
 * Runs the states in which a battle waits: idling, a timed breath between fights, the hold while a
 * boss changes its form, and the team's defeat. A caller gives a timed wait its length and the
 * step that follows, then enters it through hand_over or hand_over_timed; when the time is up, the
 * wait calls that step. The hold and the defeat keep clocks of their own, which enter resets
 * because the same state object is used again.
 */
#include "game/stages/ingame_abstract/state/waiting_states.h"

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/scene/character_scene.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/ui/theme.h"

namespace packbound::stages {
namespace {

constexpr double MONSTER_RETURN_SECONDS = 1.7;

void forbid_skills(stage_ingame_abstract* in_stage) { refresh_usable(in_stage, false); }

} // namespace

void refresh_usable(stage_ingame_abstract* in_stage, bool in_is_enable_state) {
    hud_layer* const hud = mode_rules::of(in_stage).shared_hud();
    if (!hud) return;
    hud->skill()->refresh(in_is_enable_state);
    hud->potion()->refresh(in_is_enable_state);
    hud->pet_pic()->refresh(in_is_enable_state);
}

void idle_state_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    // A mode that does not stand its team still gets only the skills turned off: the hero's
    // animation and the frame rate stay as they are, and no event goes out.
    if (!mode_rules::of(in_stage).idle_stands_team_still()) return forbid_skills(in_stage);
    in_stage->hero()->ani_idle();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    forbid_skills(in_stage);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void resume_battle(stage_ingame_abstract* in_stage) { in_stage->brain()->set_battle_state(); }

void enter_idle(stage_ingame_abstract* in_stage) { in_stage->brain()->set_idle_state(); }

void hand_over(hand_over_state& in_state, stage_ingame_abstract* in_stage, double in_duration, battle_step in_next) {
    // What follows must come before the length, because idle_before_battle_base::next_state sets
    // the length to 0. In the other order a breath of 0.3 seconds would last none.
    in_state.next_state(in_next);
    in_state.duration(in_duration);
    in_stage->state_machine()->change_state(&in_state);
}

void hand_over_timed(hand_over_state& in_state, stage_ingame_abstract* in_stage, double in_duration,
                     battle_step in_next) {
    in_state.duration(in_duration);
    // The qualified name bypasses the virtual override that would clear the length just set, so
    // this order works for a breath too. A null in_next keeps the step already set.
    in_state.hand_over_state::next_state(in_next);
    in_stage->state_machine()->change_state(&in_state);
}

double idle_before_battle_base::begin(stage_ingame_abstract* in_stage) {
    forbid_skills(in_stage);
    return hand_over_state::begin(in_stage);
}

void idle_before_battle_base::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    in_stage->update_ui_scene(in_elapsed_time, false);
    if (!updates_clouds()) return;
    in_stage->character_scene()->update_reward_maker(in_elapsed_time);
    in_stage->character_scene()->update_reward_ad_maker(in_elapsed_time);
}

void change_mode_ready_base::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    // The struct holds references, so writing through this const copy changes the mode's own
    // fields. The limits are scaled because the clocks count game time: at a speed factor of 2,
    // ten real seconds become 20 and 1.5 become 3.
    const hold_state it = hold();
    it.duration = DURATION * speed_factor();
    it.battle_state_duration = BATTLE_STATE_DURATION * speed_factor();
    it.total_time = 0;
    it.battle_state_total_time = 0;
    it.did_change_state = false;
    it.is_battle_state = false;
    if (mode_rules::of(in_stage).holds_choice_through_change_of_form()) forbid_skills(in_stage);
    for_each_unit(*in_stage->monster_list(), [](obj::monster::monster& in_monster) {
        // A monster in the middle of its change is left alone, since setting it idle would break
        // off the change that the hold waits for.
        if (!in_monster.is_dead() && !obj::enemy_team::is_changing_mode(in_monster) &&
            in_monster.is_action_enable_state())
            in_monster.set_idle();
    });
}

void change_mode_ready_base::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    const hold_state it = hold();
    obj::monster_list& monsters = *in_stage->monster_list();
    it.total_time += in_elapsed_time;
    if (it.is_battle_state) it.battle_state_total_time += in_elapsed_time;
    // The fight is asked back once, even if the asking did not end the hold.
    if (!it.did_change_state && (it.total_time > it.duration || it.battle_state_total_time > it.battle_state_duration ||
                                 !monsters.is_exist())) {
        announce(game_enum::EVENT_BATTLE_START);
        it.did_change_state = true;
        // The event may already have led to another state, so nothing more is updated in this
        // frame.
        return;
    }

    // Once set, the flag stays set even if a monster stops being ready, and its clock starts
    // counting on the next frame.
    if (!it.did_change_state) it.is_battle_state = it.is_battle_state || monsters.is_battle_enable_state();
    in_stage->update_monster(in_elapsed_time, false);
    in_stage->bullet_list()->update(in_elapsed_time);
    if (!updates_clouds()) return;
    in_stage->character_scene()->update_reward_maker(in_elapsed_time);
    in_stage->character_scene()->update_reward_ad_maker(in_elapsed_time);
}

void stage_fail_abstract::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    total_time_ = 0;
    did_show_popup_ = {};
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_FAIL_NOTICE), notice::POSITION_TOP,
                                              theme::NOTICE_FAIL);
    in_stage->monster_list()->return_home(MONSTER_RETURN_SECONDS);
    in_stage->bullet_list()->reset();
    in_stage->controller()->set_visible_ui(false);
    if (syncs_game_mode()) game_etc_manager::getInstance().sync_game_mode();
    announce(game_enum::EVENT_REFRESH_SPEED);
    // What stands above happens in every variant; the fail music and the buff dolls' charge are
    // for a true fail state only.
    if (!is_fail_state()) return;
    sound_manager::getInstance().play_bgm(sound_enum::BGM_STAGE_FAIL, sound_enum::BGM_VOLUMN_STAGE_FAIL);
    logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time();
}

void stage_fail_abstract::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    // This clock takes real time while the monsters take game time, so a faster game does not
    // bring the offer sooner.
    total_time_ += real_elapsed_time();
    in_stage->update_monster(in_elapsed_time, false);
    if (did_show_popup_.when(total_time_ >= SHOW_POPUP_TIME)) offer_revival(in_stage);
}

// The namespace is needed: a plain offer_revival() would find this member, which wants a stage,
// and would not compile.
void stage_fail_abstract::offer_revival(stage_ingame_abstract*) { stages::offer_revival(); }

void offer_revival() {
    if (can_use_revival_stone())
        popup_manager::getInstance().show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    else
        announce(game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

bool can_use_revival_stone() {
    const obj::item_manager& items = obj::item_manager::getInstance();
    // Both conditions must hold: with two stones left but did_use_revival_item() true, the answer
    // is still false and offer_revival announces the revival scene instead.
    return !items.did_use_revival_item() && items.get_count(obj::item_enum::TYPE_REVIVAL_STONE) > 0;
}

} // namespace packbound::stages
