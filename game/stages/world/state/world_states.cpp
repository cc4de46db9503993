/*
 * Walks the team through the hub: up through the door, down off the foot of the screen, or in from
 * below for the intro. The states are shared single instances, so the enter of a walk sets its
 * goal line and clears what the last walk left. While it walks, execute turns the elapsed time
 * into a distance, moves the hero by it and gives the pets the same distance. y shrinks going up,
 * so upward walks use a negative distance. Both departures end in state_enter_game, which fires
 * the start event; the intro passes through two walks into state_idle.
 */
#include "game/stages/world/state/world_states.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/world/object/scenery.h"
#include "game/stages/world/scene/character_scene.h"
#include "game/stages/world/stage_world.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/screen.h"

namespace packbound::stages::world::state {
namespace {

using namespace stage_world_enum;

constexpr double ROOM_PER_PET = 80;
constexpr double BACK_BELOW_SCREEN = 200;
constexpr double INTRO_BELOW_SCREEN = 100;
constexpr double INTRO_REST_Y = 960;

// Every walk acts only for the hub that runs it.

/// One step of the hero towards a line; true once the walk is over, and in that frame the pets stay where they are.
bool move_hero(stage_world* in_owner, double in_dest_y, double in_distance) {
    // A missing hero counts as arrived, so the walk ends instead of waiting. The step is clamped
    // to the line: from -395 by -10 towards -400, the hero is set to -400 and the walk is over. A
    // step that lands exactly on the line still returns false, so the pets take it too, and the
    // next frame ends the walk by the equality test.
    obj::hero::hero* const hero = in_owner->hero();
    if (!hero || hero->y() == in_dest_y) return true;
    const double y = hero->y() + in_distance;
    const bool is_past = in_distance < 0 ? y < in_dest_y : y > in_dest_y;
    hero->set_y(is_past ? in_dest_y : y);
    return is_past;
}

/// The team sets out at the fast pace, and takes no touches on the way.
void set_out(stage_world* in_owner) {
    in_owner->hero()->set_fps(enums::FPS_FAST);
    in_owner->set_touchable(false);
}

/// The currency bar goes as the team sets out.
void hide_stat_bar() { popup_manager::getInstance().hide(popup_enums::POPUP_STAT); }

} // namespace

void state_idle::enter(stage_world* in_owner) {
    if (!in_owner) return;
    in_owner->hero()->set_fps(enums::FPS_NORMAL);
}

void state_move::enter(stage_world* in_owner) {
    if (!in_owner) return;
    // The goal lies 80 further up for each pet entry, which gives the followers room to leave as
    // well: three entries make -400 - 240 = -640.
    dest_y_ = HERO_DEST_Y - ROOM_PER_PET * obj::pet_info_manager::getInstance().data_length();
    delay_ = 0;
    is_door_closed_ = false;
    is_walk_started_ = false;
    set_out(in_owner);
    in_owner->roof()->door_open();
    hide_stat_bar();
}

void state_move::execute(stage_world* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    // The hero waits while the door opens.
    if ((delay_ += in_elapsed_time) < DELAY) return;
    if (!std::exchange(is_walk_started_, true)) in_owner->hero()->ani_walk();
    const double distance = -SPEED * in_elapsed_time;
    if (move_hero(in_owner, dest_y_, distance)) {
        in_owner->state_machine()->change_state(&engine::instance<state_enter_game>());
        return;
    }
    // The height must be tested first: exchange sets the flag, so with the two swapped the first
    // step would use it up and the door would not close later.
    if (in_owner->hero()->y() <= DOOR_CLOSE_Y && !std::exchange(is_door_closed_, true)) in_owner->roof()->door_close();
    in_owner->move_pet(distance);
}

void state_move_back::enter(stage_world* in_owner) {
    if (!in_owner) return;
    dest_y_ = enums::HEIGHT() + BACK_BELOW_SCREEN;
    in_owner->hero()->set_fps(enums::FPS_FAST);
    in_owner->hero()->ani_walk();
    in_owner->set_touchable(false);
    in_owner->hero()->show_front();
    in_owner->pet_list()->show_front();
    hide_stat_bar();
}

void state_move_back::execute(stage_world* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    const double distance = SPEED * in_elapsed_time;
    if (move_hero(in_owner, dest_y_, distance)) {
        in_owner->state_machine()->change_state(&engine::instance<state_enter_game>());
        return;
    }
    in_owner->move_pet(distance);
}

void state_enter_game::enter(stage_world* in_owner) {
    if (!in_owner) return;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_START);
}

void state_intro_move::enter(stage_world* in_owner) {
    if (!in_owner) return;
    dest_y_ = INTRO_REST_Y;
    in_owner->character_scene()->reset(HERO_DEFAULT_POS_X, enums::HEIGHT() + INTRO_BELOW_SCREEN);
    in_owner->hero()->set_fps(enums::FPS_NORMAL);
    in_owner->hero()->ani_walk();
}

void state_intro_move::execute(stage_world* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    const double distance = -SPEED * in_elapsed_time;
    if (move_hero(in_owner, dest_y_, distance)) {
        in_owner->state_machine()->change_state(&engine::instance<state_intro_move_to_start_pos>());
        return;
    }
    in_owner->move_pet(distance);
}

void state_intro_move_to_start_pos::enter(stage_world* in_owner) {
    if (!in_owner) return;
    dest_y_ = HERO_DEFAULT_POS_Y;
    elapsed_time_ = 0;
    is_walking_ = false;
    in_owner->hero()->ani_idle();
}

void state_intro_move_to_start_pos::execute(stage_world* in_owner, double in_elapsed_time) {
    if (!in_owner) return;
    if (!is_walking_) {
        // The frame that ends the pause also walks, with its whole elapsed time: at 1.99 s a frame
        // of 0.02 s gives 2.01 and moves the hero up by 4.
        if ((elapsed_time_ += in_elapsed_time) < DELAY) return;
        is_walking_ = true;
        in_owner->hero()->ani_walk();
    }
    const double distance = -SPEED * in_elapsed_time;
    if (!move_hero(in_owner, dest_y_, distance)) return in_owner->move_pet(distance);
    in_owner->state_machine()->change_state(&engine::instance<state_idle>());
    tutorial::tutorial_manager::getInstance().next_step();
}

void state_intro_move_to_start_pos::exit(stage_world* in_owner) {
    // The walk animation has to be stopped here, as entering state_idle changes only the frame
    // rate.
    if (in_owner) in_owner->hero()->ani_idle();
}

} // namespace packbound::stages::world::state
