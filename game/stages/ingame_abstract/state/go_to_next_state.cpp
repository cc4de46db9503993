/*
 * Gives go_to_next_of the steps that do not depend on a stage's scenery. Its enter turns the team
 * to walk, its execute scrolls the way only once steps_to_line returns false, and its exit shows
 * the pets' gauges again.
 */
#include "game/stages/ingame_abstract/state/go_to_next_state.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

namespace packbound::stages::walk_on {

double hero_line(stage_ingame_abstract* in_stage) { return game_enum::get_run_dest_y(in_stage->hero()->range()); }

void turn_to_walk(stage_ingame_abstract* in_stage) {
    in_stage->hero()->show_back();
    in_stage->pet_list()->show_back();
    in_stage->hero()->ani_walk();
    in_stage->controller()->set_fps(enums::FPS_FAST);
}

void announce_walk() {
    announce(game_enum::EVENT_PLAY_BGM);
    announce(game_enum::EVENT_REFRESH_SPEED);
}

bool steps_to_line(stage_ingame_abstract* in_stage, double in_hero_line, double in_step) {
    // The hero's line is tested first: once its y is below in_hero_line, step_to_run_line is not
    // called and the way scrolls instead.
    return in_stage->hero()->y() >= in_hero_line && step_to_run_line(in_stage, in_step);
}

void start_next(stage_ingame_abstract* in_stage) {
    enter_idle(in_stage);
    announce(game_enum::EVENT_START_CONSECUTIVELY);
}

void show_pet_gauges(stage_ingame_abstract* in_stage) { in_stage->pet_list()->show_hp_gauge(); }

} // namespace packbound::stages::walk_on
