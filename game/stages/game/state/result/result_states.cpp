/*
 * Takes a cleared run from the last kill to the result popup and prepares the way onward. The
 * clear pays and saves the run while the team lines up. An ordinary stage then scrolls to the
 * result strip, and a run with rewards stops short of it, so that the goods can fly out and be
 * picked up before the last steps. A boss stage skips the approach and goes straight to the
 * picking up. The approach lives in a singleton whose velocity and remaining distance the states
 * before and after it read, so their order matters. The field's way then scrolls strip and intro
 * together.
 */
#include "game/stages/game/state/result/result_states.h"

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/game/controller.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/intro/intro_list.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/field_layers.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/state/state_run.h"
#include "game/stages/game/util/util_reward.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/util/result_places.h"
#include "game/stages/ingame_abstract/util/stage_helper.h"
#include "game/ui/popup/args/result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::stages::game::state::result {
namespace {

constexpr double LINE_UP_SECONDS = 2;
constexpr double APPROACH_SECONDS = 4;
constexpr double APPROACH_DISTANCE = 2030;
// The approach is still moving at this velocity when it ends. With even slowing, 2030 units in 4
// seconds down to 100 need a mean of 507.5 and so a start at 915.
constexpr double APPROACH_END_VEL = 100;
// From the middle of the screen up to the strip's origin, when the approach begins.
constexpr double STRIP_START_OFFSET = 512 + 1600;
// This and the door's distance are measured in units scrolled since the approach began, not in
// time.
constexpr double HIDE_UI_DISTANCE = 200;
constexpr double RESULT_DOOR_DISTANCE = 300;
/// The rewards fly out this far from the chest's middle.
constexpr position CHEST_MOUTH{-30, -100};
constexpr position NO_CHEST_MIDDLE{300, 300};
/// The spread of the rewards that fly out of the chest.
constexpr double CHEST_DROP_OFFSET = 30;
// The longest the goods lie about before they are collected for the player.
constexpr double PICK_UP_SECONDS = 3;
constexpr double LAST_STEPS_SECONDS = 1.5;
constexpr double INTRO_GAP = 200;

// Ground and result strip take the same step; if they differed, the strip would slide over the
// floor.
void scroll_clearing(stage_ingame_abstract* in_stage, double in_step) {
    stage_field& field = as_field(in_stage);
    field.update_bg(in_step, true);
    field.move_result(in_step);
}

/// Lets the walls and their shadows make new pieces as they scroll, or not, on the grounds that have them.
void set_enable_make_new_item(stage_field& in_field, bool in_is_enable) {
    if (shadow_list* const shadows = in_field.deco_scene()->shadow_list())
        shadows->set_enable_make_new_item(in_is_enable);
    if (wall_list* const walls = in_field.deco_scene()->wall_list()) walls->set_enable_make_new_item(in_is_enable);
}

// The cast gives null for a null stage too, so callers that test this first also turn away a
// missing stage.
bool is_field(stage_ingame_abstract* in_stage) { return dynamic_cast<stage_field*>(in_stage) != nullptr; }

using logic::stage_data::stage_data_manager;
using logic::stage_data::info::stage_data_info_manager;

constexpr int CLEARS_BETWEEN_SYNCS = 10;

int current_level() { return stage_data_manager::getInstance().current_level(); }

/// The run's payment, with the progress it wins saved beside it; false when the run was paid already.
bool record_result(game_data& io_run) {
    auto& stopwatch = logic::log::log_game_speed::getInstance();
    stopwatch.start("take reward");
    const bool did_pay = io_run.take_reward();
    // Stopped before the early return, so a run already paid does not leave the measurement open.
    stopwatch.end("take reward");
    if (!did_pay) return false;
    // The progress goes with the goods, and the rewards taken on the stage are saved with them below: an end before
    // the result would otherwise keep the gold and lose the clear, or let a once-only reward be won again. The clear
    // gives the experience and asks for the cloud copy right after, in this turn.
    stage_data_manager::getInstance().clear_challenge_stage(current_level(), io_run.stage_level);
    return true;
}

} // namespace

bool state_stage_clear::owns(stage_ingame_abstract* in_stage) const { return is_field(in_stage); }
bool state_go_to_result::owns(stage_ingame_abstract* in_stage) const { return is_field(in_stage); }
bool state_go_to_result_after_reward::owns(stage_ingame_abstract* in_stage) const { return is_field(in_stage); }

// Its length is set with its clock, before the rest of its entry.
double state_stage_clear::planned_length(stage_ingame_abstract*) const { return LINE_UP_SECONDS; }

double state_stage_clear::begin(stage_ingame_abstract* in_stage) {
    game_data& run = *as_field(in_stage).game_data();
    state_go_to_result& approach = state_go_to_result::getInstance();
    // The approach is planned early to lend its opening velocity to the scroll during the line up,
    // so the ground does not jump when the approach starts. state_go_to_result plans it again in
    // its own begin.
    approach.set_velocity();
    velocity_ = approach.velocity();
    // Rewards still on the ground are collected before clear_stage, so that they are in hand when
    // the run is paid and saved.
    in_stage->controller()->gain_all_reward();
    in_stage->tomb_list()->reset();
    start_walking(in_stage, enums::FPS_NORMAL);
    clear_stage(in_stage, run.is_boss_stage());
    // At a speed factor of 2 the team gets 1 second to reach its places instead of 2.
    result_places::line_up(in_stage, 1, LINE_UP_SECONDS / speed_factor());
    // Stands outside clear_stage, so the time is also taken off for a run that clear_stage
    // refuses.
    logic::buff_doll::buff_doll_time_manager::getInstance().sub_remain_time();
    return LINE_UP_SECONDS;
}

// Also called from the boss stage's clear, hence its own stage check. False means another stage or
// a run refused as abusing, for which nothing is paid or recorded; a run that was already paid
// still gives true.
bool state_stage_clear::clear_stage(stage_ingame_abstract* in_stage, bool in_is_boss_stage) {
    if (!is_field(in_stage)) return false;
    game_data& run = *as_field(in_stage).game_data();
    if (run.is_abusing()) return false;
    // The experience follows the progress that the payment records, in this turn and so in the same commit.
    // Paid once: a second clear of the same run grants nothing.
    if (record_result(run)) {
        in_stage->stage_helper()->take_exp(run.stage_exp(), false);
        logic::save_data::save_data_manager::getInstance().sync();
    }
    auto& records = stage_data_info_manager::getInstance();
    auto& stopwatch = logic::log::log_game_speed::getInstance();
    stopwatch.start("stage info");
    records.clear_stage(current_level(), run.stage_level, in_is_boss_stage, false);
    stopwatch.end("stage info");
    // The stage's records, the rewards taken among them, are saved with the goods, as the rest of the clear.
    records.save_to_client(current_level());
    // Counts before it compares: at 9 this clear makes 10, the modes are synced and the count
    // starts again from 0.
    if (++run.play_count_for_save >= CLEARS_BETWEEN_SYNCS) {
        run.play_count_for_save = 0;
        game_etc_manager::getInstance().sync_game_mode();
    }
    return true;
}

std::optional<position> state_stage_clear::get_hero_base_pos(const obj::hero::hero* in_hero) {
    if (!in_hero) return std::nullopt;
    return result_places::get_hero_base_pos(*in_hero);
}

void state_stage_clear::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    // The boss's room stays where it is.
    if (as_field(in_stage).game_data()->is_boss_stage()) return;
    // The velocity stays constant here; the slowing belongs to the approach.
    mode_rules::of(in_stage).update_bg(velocity_ * in_elapsed_time, false);
}

void state_stage_clear::finish(stage_ingame_abstract* in_stage) {
    if (!as_field(in_stage).game_data()->is_boss_stage()) {
        in_stage->state_machine()->change_state(&engine::instance<state_go_to_result>());
        return;
    }
    // The boss stage skips the approach, which hides the controls on an ordinary stage after some
    // scrolling, so they are hidden here.
    in_stage->controller()->set_visible_ui(false);
    in_stage->state_machine()->change_state(&engine::instance<state_take_reward>());
}

bool state_go_to_result::set_velocity(double in_duration) {
    // With rewards the approach ends short by exactly the stretch that
    // state_go_to_result_after_reward walks later. has_reward_ must be up to date before this is
    // read.
    total_distance_ = APPROACH_DISTANCE - (has_reward_ ? state_go_to_result_after_reward::DISTANCE : 0);
    double accel = 0;
    // A duration of 0 asks for the default, the approach's seconds times the speed factor: 8 at a
    // factor of 2.
    approach::plan(total_distance_, in_duration == 0 ? APPROACH_SECONDS * speed_factor() : in_duration,
                   APPROACH_END_VEL, velocity_, accel);
    // The plan gives a signed acceleration, negative when slowing. It is kept here as a positive
    // deceleration and negated again for each step.
    deceleration_ = -accel;
    return true;
}

// The offset is 2112 units. On a screen 1024 high this gives 512 - 2112 = -1600, above the top
// edge, from where the strip scrolls down into view.
double state_go_to_result::calc_result_distance() { return enums::HEIGHT() * 0.5 - STRIP_START_OFFSET; }

double state_go_to_result::begin(stage_ingame_abstract* in_stage) {
    stage_field& field = as_field(in_stage);
    stages::result_scene& result = *field.bg_scene()->result_scene();
    // Distances and cues remain from the last run in this singleton and are cleared before any
    // step reads them.
    total_move_ = 0;
    total_distance_ = 0;
    hide_ui_ = open_door_ = {};
    duration(APPROACH_SECONDS);
    // Settled before set_velocity, which shortens the distance by it.
    has_reward_ = !as_field(in_stage).game_data()->gain_reward_vec().empty();
    result.set_visible_reward_box(has_reward_);
    set_velocity(APPROACH_SECONDS);
    as_field(in_stage).ui_scene()->minimap()->set_stage_clear();
    in_stage->hero()->ani_walk();
    in_stage->controller()->set_fps(enums::FPS_FAST);
    // Stays off through the result and the way onward until field_way::leave_way switches it on
    // again.
    set_enable_make_new_item(field, false);
    // The strip is placed first, since the gateway's position is derived from its y.
    result.show(calc_result_distance());
    mode_rules::of(in_stage).boss_pieces().show_gateway(result.y() + game_enum::GATEWAY_SCENE_POS_OFFSET_BEFORE_RESULT);
    return APPROACH_SECONDS;
}

void state_go_to_result::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    // Besides returning this frame's distance, the call updates the velocity and the total,
    // against which the two cues below are checked.
    const double step = approach::step(velocity_, -deceleration_, total_move_, in_elapsed_time);
    scroll_clearing(in_stage, step);
    // A gate still standing in view must move with the ground, or it would hang in place while the
    // floor passes under it.
    if (boss_gate* const gate = as_field(in_stage).deco_btm_scene()->boss_gate(); gate && gate->visible())
        gate->set_y(gate->y() + step);
    if (hide_ui_.when(total_move_ >= HIDE_UI_DISTANCE)) in_stage->controller()->set_visible_ui(false);
    if (open_door_.when(total_move_ >= RESULT_DOOR_DISTANCE)) as_field(in_stage).deco_scene()->door()->ani_open();
}

// With rewards the team is still short of the strip's end and waits in state_idle; without them
// the whole way is done and the popup can come.
void state_go_to_result::finish(stage_ingame_abstract* in_stage) {
    has_reward_ ? in_stage->state_machine()->change_state(&engine::instance<state_idle>())
                : in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

// Checks the stage itself, since leaving must not touch another mode's scene. The frame rate
// raised in begin returns to normal here.
void state_go_to_result::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    if (boss_gate* const gate = as_field(in_stage).deco_btm_scene()->boss_gate()) gate->hide();
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
}

void state_show_reward::enter(stage_ingame_abstract* in_stage) {
    if (!is_field(in_stage)) return;
    // From the chest's middle, or from this point of the screen without a chest.
    position chest = NO_CHEST_MIDDLE;
    if (const stages::reward_box* const box = as_field(in_stage).bg_scene()->result_scene()->reward_box()) {
        // The middle is first taken in the box's own coordinates, so a box of 100 by 80 gives 50
        // and 40, and then turned into a place on the root, where the rewards fly.
        chest = {box->width() / 2, box->height() / 2};
        ui_util::get_root_pos(box, chest);
    }
    // Without a chest the rewards start at 300 - 30 = 270 and 300 - 100 = 200. When the controller
    // makes none, there is nothing to pick up and the result follows at once.
    if (!static_cast<controller*>(in_stage->controller())
             ->make_reward_after_stage_clear(chest.x() + CHEST_MOUTH.x(), chest.y() + CHEST_MOUTH.y(),
                                             CHEST_DROP_OFFSET, true))
        in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

// The goods were made on entry, so the first update already moves on to the picking up.
void state_show_reward::execute(stage_ingame_abstract* in_stage, double) {
    if (!is_field(in_stage)) return;
    in_stage->state_machine()->change_state(&engine::instance<state_take_reward>());
}

void state_take_reward::enter(stage_ingame_abstract* in_stage) {
    if (!is_field(in_stage)) return;
    total_time_ = 0;
    stand_still(in_stage);
}

void state_take_reward::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!is_field(in_stage)) return;
    total_time_ += in_elapsed_time;
    // Three cases: up to and including 3 seconds the state waits while goods remain; if none
    // remain it goes on at once; after 3 seconds it collects whatever is left and goes on.
    if (total_time_ > PICK_UP_SECONDS)
        in_stage->controller()->gain_all_reward();
    else if (!in_stage->reward_list()->data().empty())
        return;
    // A boss stage made no approach, so it has no last steps to walk.
    as_field(in_stage).game_data()->is_boss_stage()
        ? in_stage->state_machine()->change_state(&engine::instance<state_result>())
        : in_stage->state_machine()->change_state(&engine::instance<state_go_to_result_after_reward>());
}

double state_go_to_result_after_reward::duration_field() const { return LAST_STEPS_SECONDS; }

double state_go_to_result_after_reward::begin(stage_ingame_abstract* in_stage) {
    // Adds what the approach left unwalked, so the strip ends in the same place whatever the frame
    // times were. If 5 units were left, they are walked here on top of DISTANCE.
    distance_ = DISTANCE + state_go_to_result::getInstance().remain_distance();
    in_stage->hero()->ani_walk();
    double accel = 0;
    // An end velocity of 0 brings the team to rest before the popup, unlike the approach.
    approach::plan(distance_, LAST_STEPS_SECONDS, 0, velocity_, accel);
    deceleration_ = -accel;
    as_field(in_stage).bg_scene()->result_scene()->set_visible_reward_box(false);
    return LAST_STEPS_SECONDS;
}

void state_go_to_result_after_reward::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    // The step needs a total to add to, but no cue depends on it here, so it is dropped each
    // frame.
    double moved = 0;
    scroll_clearing(in_stage, approach::step(velocity_, -deceleration_, moved, in_elapsed_time));
}

void state_go_to_result_after_reward::finish(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<state_result>());
}

void state_result::enter(stage_ingame_abstract* in_stage) {
    if (!is_field(in_stage)) return;
    game_data& run = *as_field(in_stage).game_data();
    // A run cleared too fast to be believed keeps no record of it.
    if (!run.is_abusing()) stage_data_info_manager::getInstance().save_to_client(current_level());
    // Shown for a refused run as well, which only goes without the saving above.
    popup_manager::getInstance().show(popup_enums::POPUP_RESULT,
                                      {run.stage_level, run.total_gain_gold(), run.total_gain_reward_vec()});

    // Pets are revived before the team is settled, so that the settling finds them back.
    revival_pet(in_stage->hero(), in_stage->pet_list());
    settle_team_for_result(in_stage);
}

// An empty hero position passes through as an empty answer, so the result of
// state_stage_clear::get_hero_base_pos can be handed in unchecked.
std::optional<position> state_result::get_pet_base_pos(std::optional<position> in_hero_pos, int in_slot) {
    if (!in_hero_pos) return std::nullopt;
    return result_places::get_pet_base_pos(*in_hero_pos, in_slot);
}

bool state_result::revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets) {
    return result_places::revival_pet(in_hero, in_pets);
}

bool state_result::refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                       const std::vector<int>& in_revived_indexes) {
    return result_places::refresh_revival_pet(in_hero, in_pets, in_revived_indexes);
}

void field_way::show_way(stage_ingame_abstract* in_stage) {
    stage_field& field = as_field(in_stage);
    const boss_room_pieces way = mode_rules::of(in_stage).boss_pieces();
    // The gateway has stood since the approach: it is moved, not shown again, and the angel comes to it.
    way.gateway->set_y(field.bg_scene()->result_scene()->y() - game_enum::GATEWAY_SCENE_POS_OFFSET_AFTER_RESULT);
    // The gateway must already stand in its new place, since the intro strip below is positioned
    // from its y.
    way.gateway->show_gabriel();
    way.show_door();
    game::intro::intro_list& intro = *field.intro_list();
    intro.show();
    // The strip is put above the gateway by its total_y and the gap. With the gateway at 400 and a
    // total_y of 1000 it starts at 400 - 1200 = -800.
    intro.reset(way.gateway->y() - (intro.total_y() + INTRO_GAP));
}

// The intro strip moves by the same step as ground and result, which keeps the gap set in
// show_way.
void field_way::scroll_way(stage_ingame_abstract* in_stage, double in_step) {
    scroll_clearing(in_stage, in_step);
    as_field(in_stage).intro_list()->move(in_step);
}

void field_way::open_door(stage_ingame_abstract* in_stage) { as_field(in_stage).deco_scene()->door()->ani_open(); }

// Undoes the switch made when the approach began; without it the next stage would scroll on with
// no new walls or shadows.
void field_way::leave_way(stage_ingame_abstract* in_stage) { set_enable_make_new_item(as_field(in_stage), true); }

} // namespace packbound::stages::game::state::result
