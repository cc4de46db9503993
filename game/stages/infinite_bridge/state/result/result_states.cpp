/*
 * Closes a cleared floor in three states. state_stage_clear pays out the run, moves progress on
 * and lines the team up, state_go_to_result scrolls the result room in, and state_result opens the
 * popup and settles the team. Everything earned is booked when the first state begins, so the
 * later two only present it. The first state takes its pace from the walk's plan, which is why it
 * calls on state_go_to_result before that state is entered. The gate_way functions then set up the
 * way onward and scroll it with the same helper as the walk.
 */
#include "game/stages/infinite_bridge/state/result/result_states.h"

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/leaderboard/leaderboard_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/deco/door.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/util/result_places.h"
#include "game/stages/ingame_abstract/util/stage_helper.h"
#include "game/ui/popup/args/infinite_bridge_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::infinite_bridge {
namespace {

// Serves as the planned length, the actual length and the time for the line-up, so the three
// cannot differ.
constexpr double LINE_UP_SECONDS = 2;
/// Floors of a visit between two syncs of the mode.
constexpr int CLEARS_BETWEEN_SYNCS = 10;
constexpr double APPROACH_DISTANCE = state_go_to_result::DISTANCE + 430;
constexpr double APPROACH_END_VEL = 100;

// The background and the room get the same step; moving one without the other would make the room
// slide over the ground.
void scroll_room(stage_ingame_abstract* in_stage, double in_step) {
    as_bridge(in_stage).update_bg(in_step);
    as_bridge(in_stage).move_result(in_step);
}

} // namespace

double state_stage_clear::planned_length(stage_ingame_abstract*) const { return LINE_UP_SECONDS; }

double state_stage_clear::begin(stage_ingame_abstract* in_stage) {
    state_go_to_result& walk = state_go_to_result::getInstance();
    // Has to come before velocity(), which otherwise gives the value left by the last walk.
    walk.set_velocity();
    vel_ = walk.velocity();
    // Drops still on the ground are gathered before clear_stage settles the run, so they can count
    // towards it.
    in_stage->controller()->gain_all_reward();
    in_stage->tomb_list()->reset();
    start_walking(in_stage, enums::FPS_NORMAL);
    clear_stage(in_stage);
    reset_character(in_stage, LINE_UP_SECONDS);
    logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time();
    return LINE_UP_SECONDS;
}

bool state_stage_clear::clear_stage(stage_ingame_abstract* in_stage) {
    // The gains with the floor's experience, the leaderboard, the floor's advance and the clear counter, in that order
    // and in one turn.
    game_data& run = *as_bridge(in_stage).game_data();
    // The experience hangs on take_reward: when that returns false, none is given, but the floor
    // still counts as cleared below.
    if (run.take_reward()) in_stage->stage_helper()->take_exp(run.stage_exp(), false);
    logic::leaderboard::leaderboard_manager::getInstance().infinite_bridge_clear(run.stage_level);
    auto& progress = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    progress.current_stage(progress.current_stage() + 1);
    // The game mode is synced on every tenth floor cleared in a visit.
    run.play_count_for_save(run.play_count_for_save() + 1);
    if (run.play_count_for_save() >= CLEARS_BETWEEN_SYNCS) {
        // Back to 0 before the sync, so the next one falls due after ten more clears.
        run.play_count_for_save(0);
        game_etc_manager::getInstance().sync_game_mode();
    }
    return true;
}

bool state_stage_clear::reset_character(stage_ingame_abstract* in_stage, double in_duration) {
    if (!get_hero_base_pos(in_stage->hero())) return false;
    // The line-up is shortened by the game speed: 2 s becomes 1 s at factor 2. Without a hero
    // there is no base to line up on, and the function returns false before this.
    result_places::line_up(in_stage, 1, in_duration / speed_factor());
    return true;
}

std::optional<position> state_stage_clear::get_hero_base_pos(const obj::hero::hero* in_hero) {
    if (!in_hero) return std::nullopt;
    return result_places::get_hero_base_pos(*in_hero);
}

void state_stage_clear::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    // The pace stays constant here, and only the background moves, since the result room is not
    // shown until state_go_to_result is entered.
    as_bridge(in_stage).update_bg(vel_ * in_elapsed_time);
}

void state_stage_clear::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_go_to_result>());
}

bool state_go_to_result::set_velocity(double in_duration) {
    // A duration of 0 stands for DURATION times the speed factor; any other value is used as it
    // is, as when enter passes DURATION.
    const double seconds = in_duration == 0 ? DURATION * speed_factor() : in_duration;
    total_distance_ = APPROACH_DISTANCE;
    // Fills velocity_ and accel_ for the whole stretch, and execute then uses them frame by frame.
    // Calling this in the middle of a walk would plan the full distance again.
    approach::plan(APPROACH_DISTANCE, seconds, APPROACH_END_VEL, velocity_, accel_);
    return true;
}

// Starts the room DISTANCE above its resting place, which is 0 on a screen 1024 high and 640 - 512
// = 128 on one 1280 high.
double state_go_to_result::calc_result_distance() { return -(DISTANCE - (enums::HEIGHT() * 0.5 - 512)); }

void state_go_to_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    total_time_ = 0;
    total_move_ = 0;
    // Armed again for each floor, or the UI would stay up and the door shut from the second walk
    // on.
    did_hide_game_ui_ = did_door_open_ = {};
    duration_ = DURATION;
    set_velocity(DURATION);
    if (bridge.ui_scene()->minimap()) bridge.ui_scene()->minimap()->set_stage_clear();
    in_stage->hero()->ani_walk();
    in_stage->controller()->set_fps(enums::FPS_FAST);
    bg_scene& bg = *bridge.bg_scene();
    // The room goes first, as the gateway takes its y from it and the door its position from the
    // gateway.
    bg.result_scene()->show(calc_result_distance());
    bg.gateway_scene()->set_y(bg.result_scene()->y() + game_enum::GATEWAY_SCENE_POS_OFFSET_BEFORE_RESULT);
    bg.gateway_scene()->show();
    bridge.deco_scene()->door()->show();
    bridge.deco_scene()->door()->set_pos_using_gate(bg.gateway_scene()->get_gateway_pos());
}

// The frame's stretch of the walk is reckoned and counted before the room moves by it; the walk ends on time.
void state_go_to_result::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_bridge_stage(in_stage)) return;
    const double stretch = approach::step(velocity_, accel_, total_move_, in_elapsed_time);
    total_time_ += in_elapsed_time;
    scroll_room(in_stage, stretch);
    // The UI and the door go by distance, the end by time. Both are tested before the state
    // changes, so a long last frame that passes several marks still hides the UI and opens the
    // door.
    if (did_hide_game_ui_.when(total_move_ >= HIDE_GAME_UI_DISTANCE)) in_stage->controller()->set_visible_ui(false);
    if (did_door_open_.when(total_move_ >= DOOR_OPEN_DISTANCE)) as_bridge(in_stage).deco_scene()->door()->ani_open();
    if (total_time_ >= duration_) in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

// However the walk ends, the team's pace goes back to normal.
void state_go_to_result::exit(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
}

void state_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_bridge_stage(in_stage)) return;
    game_data& run = *as_bridge(in_stage).game_data();
    // Uses the floor just cleared, and is set before the popup opens so that the result can rely
    // on it.
    run.set_rebirth_keeper_info(run.stage_level);
    infinite_bridge_result_arg arg;
    arg.stage_level = run.stage_level;
    arg.gold = run.total_gain_gold();
    arg.reward_vec = run.total_gain_reward_vec();
    popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, arg);

    // Fallen pets are brought back first, so that they are there when the team is settled.
    revival_pet(in_stage->hero(), in_stage->pet_list());
    settle_team_for_result(in_stage);
}

// Puts the gateway above the room, where the intro had it below: the same offset is subtracted
// instead of added. With the room at 500 and an offset of 1364, it stands at -864, out of sight
// until scroll_way brings it down.
void gate_way::show_way(stage_ingame_abstract* in_stage) {
    stage_infinite_bridge& bridge = as_bridge(in_stage);
    bg_scene& bg = *bridge.bg_scene();
    // The gateway already stands, shown by the walk into the room or into the visit.
    bg.gateway_scene()->set_y(bg.result_scene()->y() - game_enum::GATEWAY_SCENE_POS_OFFSET_AFTER_RESULT);
    bg.gateway_scene()->show_gabriel();
    bridge.deco_scene()->door()->show();
    bridge.deco_scene()->door()->set_pos_using_gate(bg.gateway_scene()->get_gateway_pos());
}

void gate_way::scroll_way(stage_ingame_abstract* in_stage, double in_step) { scroll_room(in_stage, in_step); }

void gate_way::open_door(stage_ingame_abstract* in_stage) { as_bridge(in_stage).deco_scene()->door()->ani_open(); }

} // namespace packbound::stages::infinite_bridge
