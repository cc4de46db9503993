/*
 * Walks the hero and the pets up or down the hub, one leg at a time. Entering a walking state sets
 * the leg's speed, destination, wait and following state. The frame update counts the wait down
 * and then steps the figures until the hero would pass the destination, where arrival enters the
 * following state. Idle and game entry set no leg, so updates do nothing there.
 */
#include "game/stages/world/brain.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/world/object/scenery.h"
#include "game/stages/world/scene/character_scene.h"
#include "game/tutorial/tutorial_manager.h"

namespace packbound::stages::world {
namespace {

using namespace stage_world_enum;

constexpr double OUT_SPEED = 600;
constexpr double DOOR_WAIT_SEC = 0.5;
constexpr double DOOR_CLOSE_Y = 100;
constexpr double ROOM_PER_PET = 80;

constexpr double BACK_SPEED = 300;
constexpr double BACK_BELOW_SCREEN = 200;

constexpr double INTRO_SPEED = 200;
constexpr double INTRO_BELOW_SCREEN = 100;
constexpr double INTRO_REST_Y = 960;
constexpr double INTRO_REST_SEC = 2;

} // namespace

brain::brain(character_scene* in_characters, roof* in_roof) : characters_(in_characters), roof_(in_roof) {}

void brain::change_state(state_id in_state) {
    obj::hero* const hero = characters_->hero();
    state_ = in_state;
    walk_ = {};
    is_walking_ = false;
    const double fps = in_state == state_move || in_state == state_move_back ? enums::FPS_FAST : enums::FPS_NORMAL;
    hero->set_fps(fps);
    switch (in_state) {
    case state_idle: break;
    case state_move:
        // Up is negative. Each pet moves the destination 80 farther up, so with two pets it is
        // HERO_DEST_Y - 160.
        walk_ = {-OUT_SPEED, HERO_DEST_Y - ROOM_PER_PET * obj::pet_info_manager::getInstance().data_length(),
                 DOOR_WAIT_SEC, state_enter_game};
        roof_->door_open();
        is_door_open_ = true;
        break;
    case state_move_back:
        walk_ = {BACK_SPEED, enums::HEIGHT() + BACK_BELOW_SCREEN, 0, state_enter_game};
        hero->show_front();
        characters_->pet_list()->show_front();
        break;
    case state_enter_game: game_manager::getInstance().dispatch_event(game_enum::EVENT_START); break;
    case state_intro_move:
        walk_ = {-INTRO_SPEED, INTRO_REST_Y, 0, state_intro_move_to_start_pos};
        characters_->reset(HERO_DEFAULT_POS_X, enums::HEIGHT() + INTRO_BELOW_SCREEN);
        break;
    case state_intro_move_to_start_pos:
        walk_ = {-INTRO_SPEED, HERO_DEFAULT_POS_Y, INTRO_REST_SEC, state_idle};
        hero->ani_idle();
        break;
    }
}

void brain::update(double in_elapsed_time) {
    // A wait of 0 is already over on the first update, so such a leg starts at once.
    if (walk_.speed == 0 || (walk_.wait -= in_elapsed_time) > 0) return;
    obj::hero* const hero = characters_->hero();
    // Starts the walking animation once per leg, after the wait; change_state clears the flag.
    if (!std::exchange(is_walking_, true)) hero->ani_walk();

    const double distance = walk_.speed * in_elapsed_time;
    const double y = hero->y() + distance;
    // The step's sign tells which side lies past the destination: at -600 and 0.02 seconds the
    // step is -12, and the leg ends if y would fall below dest_y.
    if (distance < 0 ? y < walk_.dest_y : y > walk_.dest_y) return arrive();
    hero->set_y(y);
    characters_->move_pet(distance);
    if (y <= DOOR_CLOSE_Y && std::exchange(is_door_open_, false)) roof_->door_close();
}

void brain::arrive() {
    characters_->hero()->set_y(walk_.dest_y);
    // Read before change_state overwrites state_; the tutorial moves on only after the state has
    // become idle.
    const bool ends_intro = state_ == state_intro_move_to_start_pos;
    if (ends_intro) characters_->hero()->ani_idle();
    change_state(walk_.next);
    if (ends_intro) tutorial::tutorial_manager::getInstance().next_step();
}

} // namespace packbound::stages::world
