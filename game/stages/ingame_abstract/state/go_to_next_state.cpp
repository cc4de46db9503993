#include "game/stages/ingame_abstract/state/go_to_next_state.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

namespace packbound::stages {
namespace {

constexpr double LEAVE_VEL = RUN_VEL * 1.3;

} // namespace

void go_to_next_state::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    vel_ = LEAVE_VEL;
    move_dist_ = 0;
    hero_dest_y_ = game_enum::get_run_dest_y(in_stage->hero()->range());
    did_door_open_ = false;
    in_stage->hero()->show_back();
    in_stage->pet_list()->show_back();
    in_stage->hero()->ani_walk();
    in_stage->controller()->set_fps(enums::FPS_FAST);
    show_way(in_stage);
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

void go_to_next_state::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    const double step = vel_ * in_elapsed_time;
    if (in_stage->hero()->y() >= hero_dest_y_ && step_to_run_line(in_stage, step)) return;
    scroll_way(in_stage, step);
    move_dist_ += step;
    if (!did_door_open_ && move_dist_ >= DOOR_OPEN_DISTANCE) {
        did_door_open_ = true;
        open_door(in_stage);
    }
    if (move_dist_ < DISTANCE) return;
    enter_idle(in_stage);
    announce(game_enum::EVENT_START_CONSECUTIVELY);
}

void go_to_next_state::exit(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    leave_way(in_stage);
    in_stage->pet_list()->show_hp_gauge();
}

} // namespace packbound::stages
