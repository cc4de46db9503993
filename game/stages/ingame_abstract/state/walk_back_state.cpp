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

double walk_back_state::begin(stage_ingame_abstract* in_stage) {
    in_stage->hero()->show_front();
    in_stage->pet_list()->show_front();
    return enums::HEIGHT() / WALK_BACK_VEL;
}

void walk_back_state::step(stage_ingame_abstract* in_stage, double in_elapsed_time) {
    move_team(in_stage, WALK_BACK_VEL * in_elapsed_time);
}

void walk_back_state::finish(stage_ingame_abstract* in_stage) {
    enter_idle(in_stage);
    announce(game_enum::EVENT_START);
}

} // namespace packbound::stages
