/*
 * Carries out the shared movements of a battle team and the clock of the timed states. Screen y
 * grows downwards, so moving up subtracts from y. The team helpers work directly on the stage's
 * hero, pets and controller, so they need a visit in progress. The scroll arithmetic keeps no
 * state of its own and writes through the caller's references, while a timed state's clock lives
 * in the fields that its subclass supplies.
 */
#include "game/stages/ingame_abstract/state/battle_steps.h"

#include <algorithm>
#include <cmath>

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"

namespace packbound::stages {
namespace {

/// The forced move's pace, in units a second.
constexpr double WALK_HOME_SPEED = 120;

} // namespace

double speed_factor() { return logic::game::save_data::getInstance().game_speed(); }

double real_elapsed_time() { return game_manager::getInstance().elapsed_time(); }

void announce(const engine::event<>& in_event) { game_manager::getInstance().dispatch_event(in_event); }

void start_walking(stage_ingame_abstract* in_stage, double in_fps) {
    in_stage->controller()->set_fps(in_fps);
    in_stage->hero()->ani_walk();
}

void stand_still(stage_ingame_abstract* in_stage) {
    in_stage->controller()->set_fps(enums::FPS_NORMAL);
    in_stage->hero()->ani_idle();
}

// The two events go out last, after the hero and the pets have dropped their buffs.
void settle_team_for_result(stage_ingame_abstract* in_stage) {
    obj::hero::hero& hero = *in_stage->hero();
    stand_still(in_stage);
    hero.berserker_mode_end(-1);
    hero.unclocking();
    hero.reset_buff();
    in_stage->pet_list()->berserker_mode_end();
    in_stage->pet_list()->reset_buff();
    announce(game_enum::EVENT_CHARACTER_SORT_ALL);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void move_team(stage_ingame_abstract* in_stage, double in_step) {
    in_stage->hero()->set_y(in_stage->hero()->y() + in_step);
    // Without a pet list the hero moves alone.
    if (obj::pet_list* const pets = in_stage->pet_list()) pets->move_pet(in_step);
}

// A unit exactly on its row still steps, so it ends up to one step past it: with a row at 600 and
// a step of 10, a hero at 605 goes to 595, and the next call answers false. From then on the pets
// are not stepped either, even one still short of its row. The pet list must exist here, unlike in
// `move_team`.
bool step_to_run_line(stage_ingame_abstract* in_stage, double in_step) {
    const auto step_up = [in_step](obj::unit::unit& in_unit) {
        const bool is_short_of_row = in_unit.y() >= game_enum::get_run_dest_y(in_unit.range());
        if (is_short_of_row) in_unit.set_y(in_unit.y() - in_step);
        return is_short_of_row;
    };
    if (!step_up(*in_stage->hero())) return false;
    for_each_unit(*in_stage->pet_list(), step_up);
    return true;
}

void set_unit_pos(stage_ingame_abstract* in_stage) {
    // The step is the hero's whole offset from the start line: with the line at 1000 and the hero
    // at 700, everyone moves by 300.
    move_team(in_stage, game_enum::hero_btm_pos_y() - in_stage->hero()->y());
}

void walk_team_home(stage_ingame_abstract* in_stage, double in_duration_max, double in_speed_factor) {
    const auto walk = [=](obj::unit::unit& in_unit) {
        // The forced move's own pace, quickened by the factor: its distance is the larger signed difference.
        const double distance = std::abs(std::max(in_unit.x() - in_unit.home_x(), in_unit.y() - in_unit.home_y()));
        // The one-second floor is applied last, so it wins even over a smaller maximum. A distance
        // of 600 at factor 2 gives 600 / 120 / 2 = 2.5 seconds, cut to 2 if the maximum is 2.
        const double duration = std::max(1.0, std::min(distance / WALK_HOME_SPEED / in_speed_factor, in_duration_max));
        in_stage->controller()->move_unit_force(&in_unit, {in_unit.home_x(), in_unit.home_y()}, duration, duration);
    };
    walk(*in_stage->hero());
    for_each_unit(*in_stage->pet_list(), walk);
}

void scroll_ground(stage_ingame_abstract* in_stage, double in_step, bool in_need_make_new_item) {
    // Ground and tombs get the same step, or the tombs would slide over the ground.
    mode_rules::of(in_stage).update_bg(in_step, in_need_make_new_item);
    in_stage->move_tomb_list(in_step);
}

void approach::plan(double in_distance, double in_duration, double in_end_velocity, double& out_velocity,
                    double& out_accel) {
    // Solves distance = end velocity * time + slowing * time² / 2, so the duration must not be 0.
    // For 500 units in 2 seconds ending at 100, slowing is 2 * (500 - 200) / 4 = 150, the start
    // speed 400 and the acceleration -150.
    const double slowing = 2 * (in_distance - in_end_velocity * in_duration) / (in_duration * in_duration);
    out_velocity = in_end_velocity + slowing * in_duration;
    out_accel = -slowing;
}

double approach::step(double& io_velocity, double in_accel, double& io_moved, double in_elapsed_time) {
    io_velocity += in_accel * in_elapsed_time;
    // Only the movement is held at 0; the velocity itself may go on falling below it.
    const double moved = std::max(0.0, io_velocity * in_elapsed_time);
    io_moved += moved;
    return moved;
}

void timed_state_base::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    // The real clock affects only the time counted; `step` still receives the battle's seconds.
    const double elapsed = counts_real_time() ? real_elapsed_time() : in_elapsed_time;
    const bool counts_itself = counts_time_in_step();
    const bool counts_first = counts_time_before_step();
    if (!counts_itself && counts_first) total_time_field() += elapsed;
    step(in_stage, in_elapsed_time);
    if (!counts_itself && !counts_first) total_time_field() += elapsed;
    // The step may itself have entered another state; `finish` must then not run, or it would
    // replace that state with this one's successor.
    if (total_time_field() >= duration_field() && in_stage->state_machine()->current_state() == this) finish(in_stage);
}

} // namespace packbound::stages
