/*
 * Plays the rebirth duel as a chain of singleton states: the hall is dressed, the keeper
 * announced, the party steps back, the keeper is made and walks in, and after a pause the two
 * fight. A win goes through state_bridge to the clear and result states, a loss straight to the
 * fail state. The states that only make something have no step, and wait for the controller to
 * move the chain on. Pauses and walks count real time, while the fight runs on the stage time
 * passed in. Clocks and one-shot flags are reset in enter because the singletons keep them from
 * the last duel.
 */
#include "game/stages/infinite_bridge/state/rebirth/rebirth_states.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/infinite_bridge/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"

namespace packbound::stages::infinite_bridge {
namespace {

// Used on both sides of the middle, so the two stand 400 apart on any screen: at a height of 1280
// the hero stops at 840 and the keeper at 440.
constexpr double MARK_FROM_MIDDLE = 200;
// Above the top edge, so the keeper comes in from out of sight.
constexpr double KEEPER_START_Y = -100;
constexpr double READY_SECONDS = 2;
constexpr double CLEAR_TO_RESULT = 1.5;
constexpr double KEEPER_GONE_WAIT = 1;
constexpr double RESULT_SECONDS = 2;
constexpr double KEEPER_RETURN_SECONDS = 1.7;

// Relies on the keeper being the first item of the monster list, so nothing may be put in front of
// it during the duel. Callers test the result, since it can be null.
obj::unit::unit* keeper(stage_ingame_abstract* in_stage) { return in_stage->monster_list()->get_item(0); }

// Shared by both outcomes, so the two cannot drift apart. It takes back the touch setting and boss
// panel of state_rebirth_battle and the icon shown by state_rebirth_intro.
void end_duel(stage_ingame_abstract* in_stage) {
    in_stage->controller()->reset_touch(false, false);
    as_bridge(in_stage).ui_scene()->rebirth_icon()->hide_ani();
    if (in_stage->boss_info()) in_stage->boss_info()->hide();
}

} // namespace

void state_rebirth_change_bg::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    in_stage->hero()->show_back();
    bridge.deco_top_scene()->cloud()->hide();
    // The hall is the result room in another dress, not a scene of its own, so the room must
    // already be there when this state is entered.
    bridge.bg_scene()->result_scene()->set_rebirth();
    announce(game_enum::EVENT_PLAY_BGM);
}

void state_rebirth_intro::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ = 0;
    as_bridge(in_stage).ui_scene()->rebirth_icon()->show();
    if (in_stage->hero()) in_stage->hero()->reset_before_rebirth_battle();
    notice_manager::getInstance().show_notice(
        lang_text(lang_enum::TXT_REBIRTH_KEEPER_COMING,
                  logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_name()));
}

void state_rebirth_intro::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += real_elapsed_time();
    if (total_time_ >= DURATION)
        in_stage->state_machine()->change_state(&engine::instance<state_rebirth_intro_move_back>());
}

void state_rebirth_intro_move_back::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    // Left alone without a hero, as execute then moves on without reading it.
    if (in_stage->hero()) target_y_ = enums::HEIGHT() * 0.5 + MARK_FROM_MIDDLE;
}

void state_rebirth_intro_move_back::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    // Without a hero the walk is over at once, so the chain cannot stall.
    if (obj::hero::hero* const hero = in_stage->hero()) {
        const double step = VEL * real_elapsed_time();
        // Tested before moving, so the hero never oversteps his mark: at 838 with a step of 4 and
        // a mark of 840, he is set to 840. In that last frame only he is moved, not the rest of
        // the team.
        if (hero->y() + step < target_y_) return move_team(in_stage, step);
        hero->set_y(target_y_);
    }
    in_stage->state_machine()->change_state(&engine::instance<state_rebirth_keeper_make>());
}

void state_rebirth_keeper_make::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    obj::monster_list& monsters = *in_stage->monster_list();
    // The keeper is reserved and made in one turn, but may still be loading when this returns.
    // That is why the state does not change itself to the next one.
    monsters.reserve_item_to_make(
        obj::monster_enum::INDEX_REBIRTH_KEEPER,
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_lv(),
        obj::monster_enum::TYPE_BOSS, nullptr);
    monsters.make_reserved_item();
}

void state_rebirth_keeper_appear::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    target_y_ = enums::HEIGHT() * 0.5 - MARK_FROM_MIDDLE;
    if (obj::unit::unit* const boss = keeper(in_stage)) {
        boss->set_position(game_enum::HERO_CENTER_POS_X, KEEPER_START_Y);
        // Hidden for the walk in; the fight shows the boss panel instead.
        boss->hide_hp_gauge();
    }
}

void state_rebirth_keeper_appear::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    obj::unit::unit* const boss = keeper(in_stage);
    // The same test before the move as for the hero, with y growing down the screen. From -100 to
    // 440 on a screen 1280 high is 540 units, or 2.7 s. A missing keeper falls through to the next
    // state instead of stalling the chain.
    if (boss && boss->y() + VEL * real_elapsed_time() < target_y_)
        return boss->set_y(boss->y() + VEL * real_elapsed_time());
    if (boss) boss->set_y(target_y_);
    in_stage->state_machine()->change_state(&engine::instance<state_rebirth_ready>());
}

void state_rebirth_ready::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ = 0;
    in_stage->hero()->reset();
    // Skills and potions are cleared for the pause here, and refreshed when state_rebirth_battle
    // is entered.
    if (in_stage->skill()) in_stage->skill()->reset(false);
    if (in_stage->potion()) in_stage->potion()->reset(false);
}

void state_rebirth_ready::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += real_elapsed_time();
    if (total_time_ >= READY_SECONDS)
        in_stage->state_machine()->change_state(&engine::instance<state_rebirth_battle>());
}

void state_rebirth_ready::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    // Done on leaving, so the duel's UI comes up with the fight and not during the pause.
    as_bridge(in_stage).ui_scene()->show_ui_when_rebirth_battle();
}

void state_rebirth_battle::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    // One half of keeping the pets out; the other is the pets = false given to update_game on
    // every frame. Both have to change together.
    in_stage->pet_list()->is_battle_enabled(false);
    in_stage->controller()->reset_touch(true, true);
    if (obj::monster::monster* const boss = in_stage->monster_list()->get_boss(); boss && in_stage->boss_info()) {
        in_stage->boss_info()->refresh(boss);
        in_stage->boss_info()->show();
    }
    if (obj::hero::hero* const hero = in_stage->hero()) {
        // The spot where each fighter was left by the walk becomes its home, so this has to follow
        // the walks. state_rebirth_fail later sends the monsters home with return_home.
        hero->set_home_pos(hero->x(), hero->y());
        hero->reset_target();
        hero->start_move();
        hero->show_hp_gauge();
        hero->skill_index(-1);
    }
    if (obj::unit::unit* const boss = keeper(in_stage)) {
        boss->set_home_pos(boss->x(), boss->y());
        boss->reset_target();
        boss->start_move();
    }
    if (in_stage->skill()) in_stage->skill()->refresh(true);
    if (in_stage->potion()) in_stage->potion()->refresh(true);
    announce(game_enum::EVENT_REFRESH_SPEED);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
}

void state_rebirth_battle::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_bridge_stage(in_stage)) return;
    in_stage->update_game(in_elapsed_time, true, {.pets = false, .clouds = false});
    // The loss is tested before the win, so if the hero and the keeper fall in the same frame, the
    // duel is lost.
    if (in_stage->controller()->is_failed()) {
        end_duel(in_stage);
        in_stage->state_machine()->change_state(&engine::instance<state_rebirth_fail>());
        return;
    }
    if (in_stage->monster_list()->is_exist()) return;
    end_duel(in_stage);
    // Bullets and both sides' objects are removed before the pause, so none of them is left over
    // when the clear state begins.
    in_stage->bullet_list()->reset();
    in_stage->my_game_obj_list()->clear_items(false);
    in_stage->enemy_game_obj_list()->clear_items(false);
    hand_over(state_bridge::getInstance(), in_stage, KEEPER_GONE_WAIT, enter_state<state_rebirth_clear>);
}

// The pieces and the fresh start are saved in the same turn.
void state_rebirth_clear::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ = 0;
    in_stage->tomb_list()->reset();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    in_stage->controller()->set_visible_ui(false);
    if (obj::hero::hero* const hero = in_stage->hero()) {
        hero->ani_idle();
        // Special modes still running from the fight are ended here, so the hero does not carry
        // them into the result.
        hero->berserker_mode_end(-1);
        hero->unclocking();
    }
    game_data& run = *as_bridge(in_stage).game_data();
    // Paid on entry and not on pick-up, so leaving early or leaving drops on the ground costs the
    // player nothing. The pieces are taken before the revival starts the bridge over.
    run.take_rebirth_piece();
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().revival(run.stage_level);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void state_rebirth_clear::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += real_elapsed_time();
    const bool is_too_long = total_time_ > DURATION;
    if (is_too_long) in_stage->controller()->gain_all_reward();
    // Waits until the last drop is gone. After 10 s the rest is gathered by force and the state
    // moves on in the same frame, whatever the list then holds. Without a reward list there is no
    // wait.
    if (!is_too_long && in_stage->reward_list() && !in_stage->reward_list()->data().empty()) return;
    // The hand-over leaves this state, so it is asked for once.
    hand_over(state_bridge::getInstance(), in_stage, CLEAR_TO_RESULT, enter_state<state_rebirth_result>);
}

void state_rebirth_clear::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    // Catches drops still lying about when the state is left some other way than by its own
    // hand-over.
    in_stage->controller()->gain_all_reward();
}

void state_rebirth_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ = 0;
    leave_ = {};
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_REBIRTH_COMPLETE));
}

void state_rebirth_result::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += real_elapsed_time();
    // This state does not change to another itself, so execute keeps running after the time is up.
    // The flag makes sure BACK is sent a single time.
    if (leave_.when(total_time_ >= RESULT_SECONDS)) game_manager::getInstance().dispatch_event(EventIDManager::BACK);
}

void state_rebirth_fail::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ = 0;
    offer_ = {};
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_REBIRTH_FAIL), notice::POSITION_TOP,
                                              theme::NOTICE_FAIL);
    // Only starts the keeper's way back; the monster updates in execute carry it out.
    in_stage->monster_list()->return_home(KEEPER_RETURN_SECONDS);
    in_stage->bullet_list()->reset();
    in_stage->controller()->set_visible_ui(false);
    announce(game_enum::EVENT_REFRESH_SPEED);
    sound_manager::getInstance().play_bgm(sound_enum::BGM_STAGE_FAIL, sound_enum::BGM_VOLUMN_STAGE_FAIL);
}

void state_rebirth_fail::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_bridge_stage(in_stage)) return;
    total_time_ += real_elapsed_time();
    // The monsters run on stage time and the wait for the offer on real time, so a change of game
    // speed alters the keeper's walk but not the moment of the offer.
    in_stage->update_monster(in_elapsed_time, false);
    // The same wait as any lost run before the way back is offered.
    if (offer_.when(total_time_ >= stage_fail_abstract::SHOW_POPUP_TIME)) offer_revival();
}

} // namespace packbound::stages::infinite_bridge
