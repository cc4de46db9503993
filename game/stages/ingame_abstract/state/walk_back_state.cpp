#include "game/stages/ingame_abstract/state/walk_back_state.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

namespace packbound::stages {
namespace {

constexpr double WALK_BACK_VEL = RUN_VEL * 1.3;

} // namespace

void walk_back_state::enter(stage_ingame_abstract* in_stage) {
    if (!owns(in_stage)) return;
    distance_ = enums::HEIGHT();
    move_dist_ = 0;
    vel_ = WALK_BACK_VEL;
    in_stage->hero()->show_front();
    in_stage->pet_list()->show_front();
}

void walk_back_state::execute(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    if (!owns(in_stage)) return;
    const double step = vel_ * in_elapsed_time;
    move_team(in_stage, step);
    move_dist_ += step;
    if (move_dist_ < distance_) return;
    enter_idle(in_stage);
    announce(game_enum::EVENT_START);
}

} // namespace packbound::stages
