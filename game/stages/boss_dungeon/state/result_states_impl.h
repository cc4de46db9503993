/*
 * Plays out the end of a run for a mode of the shared act stage, with Mode naming the states that
 * follow. A won run goes from state_boss_stage_clear over a timed bridge to state_dungeon_clear,
 * while a lost one has state_dungeon_fail; both of these lead to state_result, which pays, shows
 * the popup and ends the run. state_go_to_next then walks the team away and announces the retry.
 * The timed states add up total_time_ in execute and hand over once their DURATION is reached.
 */
#pragma once

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/boss_dungeon/controller.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/act_states.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/args/act_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::boss_dungeon::act {
namespace result_detail {

constexpr double CLEAR_BRIDGE = 3;
constexpr double LINE_UP_MIN = 1;
constexpr double LINE_UP_MAX = 2;
constexpr double WALK_OFF_VELOCITY = 500;
constexpr double WALK_OFF_TOP = -400;
constexpr double WALK_OFF_PER_PET = 80;

/// Takes the tombs away and lets the figures move at their usual pace.
inline void settle_field(act_stage& in_stage) {
    // Both callers raise the fallen hero only after this, so no tomb is left beside a living
    // figure.
    in_stage.tomb_list()->reset();
    in_stage.controller()->set_fps(enums::FPS_NORMAL);
}

/// Brings the pets back and walks everyone to the places of the result.
inline void bring_team_back(act_stage& in_stage) {
    // The pets are revived before the line-up, so that reset_character has the whole team to
    // place.
    game::state::result::state_result::revival_pet(in_stage.hero(), in_stage.pet_list());
    dungeon::state_run_prev_act_gate_after::reset_character(in_stage.controller(), in_stage.hero(), in_stage.pet_list(),
                                                            LINE_UP_MIN, LINE_UP_MAX, true);
    // Won and lost runs both pass here once, so the buff dolls are charged alike for either
    // ending.
    logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time();
}

} // namespace result_detail

using namespace result_detail;

template <class Mode> void state_boss_stage_clear<Mode>::enter(act_stage& in_stage) {
    // The state objects outlive a run, so the clock still holds the last visit's time until it is
    // cleared here.
    total_time_ = 0;
    in_stage.controller()->set_fps(enums::FPS_NORMAL);
    in_stage.hero()->ani_idle();
    announce(game_enum::EVENT_REFRESH_SPEED);
}

template <class Mode> void state_boss_stage_clear<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    total_time_ += in_elapsed_time;
    if (total_time_ >= DURATION)
        hand_over_timed(Mode::state_bridge::getInstance(), &in_stage, CLEAR_BRIDGE,
                        enter_state<typename Mode::state_dungeon_clear>);
}

template <class Mode> void state_dungeon_clear<Mode>::enter(act_stage& in_stage) {
    total_time_ = 0;
    // Rewards are gathered while the field is still as the fight left it; state_dungeon_fail
    // empties the reward list instead.
    in_stage.controller()->gain_all_reward();
    settle_field(in_stage);
    // The hero rises first and walks; then the missing pets come back and all regroup.
    in_stage.controller()->revival_hero_after_battle();
    in_stage.hero()->ani_walk();
    bring_team_back(in_stage);
}

template <class Mode> void state_dungeon_clear<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    total_time_ += in_elapsed_time;
    if (total_time_ >= state_dungeon_clear::DURATION)
        in_stage.state_machine()->change_state(&engine::instance<typename Mode::state_result>());
}

template <class Mode> void state_dungeon_fail<Mode>::enter(act_stage& in_stage) {
    total_time_ = 0;
    settle_field(in_stage);
    // After a defeat the winning group may still stand there, so monsters and rewards leave before
    // the hero rises among them.
    in_stage.monster_list()->clear_items(false);
    in_stage.reward_list()->reset_item_vec();
    obj::hero::hero& hero = *in_stage.hero();
    hero.revival(1);
    hero.reset();
    hero.ani_walk();
    hero.set_position(game::state::result::state_stage_clear::get_hero_base_pos(&hero)->x(),
                      game_enum::hero_btm_pos_y());
    bring_team_back(in_stage);
}

template <class Mode> void state_dungeon_fail<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    total_time_ += in_elapsed_time;
    if (total_time_ >= state_dungeon_fail::DURATION)
        in_stage.state_machine()->change_state(&engine::instance<typename Mode::state_result>());
}

template <class Mode> void state_result<Mode>::enter(act_stage& in_stage) {
    act_game_data& run = *act_data_of(in_stage);
    // wave_phase is the act being played, so only the acts behind it count: a fall in act 4 pays
    // for 3, a fall in act 1 for 0. A full clear therefore needs wave_phase to have moved past the
    // last act.
    const int cleared = run.wave_phase - 1;
    // The clear is recorded in the same turn as the payment, so that the two are saved together or not at all.
    const act_mode& mode = mode_of(in_stage);
    // take_reward stands first because it has to run for won and lost runs alike. record_clear
    // follows only if the payment returned true, the last act is cleared and the mode has such a
    // hook.
    if (run.take_reward(cleared) && cleared >= logic::boss_dungeon::boss_dungeon_enum::MAX_ACT && mode.record_clear)
        mode.record_clear();
    mode_of(in_stage).show_result({run.total_gain_gold(), run.granted_reward_vec(), cleared});
    // Called exactly once, and only inside enter, so the captured references stay valid.
    // ends_run_on_popup decides whether that happens before or after the team and the UI are
    // tidied up.
    const auto end_run = [&] {
        mode_of(in_stage).end_run(in_stage, cleared, run.total_gain_gold(), static_cast<double>(run.gain_ruby()));
    };
    if (mode_of(in_stage).ends_run_on_popup) end_run();
    in_stage.controller()->set_fps(enums::FPS_NORMAL);
    obj::hero::hero& hero = *in_stage.hero();
    hero.ani_idle();
    // Special modes and buffs end before EVENT_REFRESH_SPEED goes out, so a listener that works
    // out the speed no longer meets them.
    hero.berserker_mode_end(-1);
    hero.unclocking();
    hero.reset_buff();
    in_stage.pet_list()->berserker_mode_end();
    in_stage.pet_list()->reset_buff();
    in_stage.controller()->set_visible_ui(false);
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    announce(game_enum::EVENT_REFRESH_SPEED);
    if (!mode_of(in_stage).ends_run_on_popup) end_run();
}

template <class Mode> void state_go_to_next<Mode>::enter(act_stage& in_stage) {
    did_arrive_ = false;
    vel_ = WALK_OFF_VELOCITY;
    // Up is negative. The walk grows by 80 for each entry of the pet manager, so that those behind
    // the hero leave the screen too: with 5 entries the mark is -400 - 80 * 5 = -800.
    hero_dest_y_ = WALK_OFF_TOP - WALK_OFF_PER_PET * obj::pet_info_manager::getInstance().data_length();
    in_stage.hero()->ani_walk();
    popup_manager::getInstance().hide(mode_of(in_stage).result_popup);
}

template <class Mode> void state_go_to_next<Mode>::execute(act_stage& in_stage, double in_elapsed_time) {
    if (!did_arrive_) {
        // The test comes before the step, so the retry is announced on the frame after the hero
        // has crossed the mark, and the team no longer moves on that frame.
        if (in_stage.hero()->y() < hero_dest_y_) {
            did_arrive_ = true;
        } else {
            move_team(&in_stage, -vel_ * in_elapsed_time);
            return;
        }
    }
    announce(game_enum::EVENT_RETRY_STAGE);
}

} // namespace packbound::stages::boss_dungeon::act
