/*
 * Holds the two ends of the walk back: hero and pets face front before the first step, and the
 * stage is idle before the start event goes out.
 */
#include "game/stages/ingame_abstract/state/walk_back_state.h"

#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

namespace packbound::stages::walk_back {

void turn_to_walk(stage_ingame_abstract* in_stage) {
    in_stage->hero()->show_front();
    in_stage->pet_list()->show_front();
}

void start_again(stage_ingame_abstract* in_stage) {
    enter_idle(in_stage);
    announce(game_enum::EVENT_START);
}

} // namespace packbound::stages::walk_back
