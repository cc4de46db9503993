#pragma once

#include "engine/runtime/singleton.h"
#include "game/common_lib/state/state_machine.h"

namespace packbound::stages::world {
class stage_world;
} // namespace packbound::stages::world

// The walks of the team across the hub. What belongs to one walk is set again each time its state is entered.
namespace packbound::stages::world::state {

using world_state = packbound::state<stage_world>;

/// The team stands in the square; only here does the hub take a call to a battle.
class state_idle : public world_state, public engine::singleton<state_idle> {
public:
    void enter(stage_world* in_owner) override;
};

/// The door opens and the team walks up through it.
class state_move : public world_state, public engine::singleton<state_move> {
public:
    static constexpr double HERO_DEST_Y = -400;

    void enter(stage_world* in_owner) override;
    void execute(stage_world* in_owner, double in_elapsed_time) override;

private:
    /// The hero stands this long while the door opens.
    static constexpr double DELAY = 0.5;
    /// The door shuts behind the hero once it is this high.
    static constexpr double DOOR_CLOSE_Y = 100;
    static constexpr double SPEED = 600;

    double dest_y_ = 0;
    double delay_ = 0;
    bool is_door_closed_ = false;
    bool is_walk_started_ = false;
};

/// The team walks down the road, off the foot of the screen.
class state_move_back : public world_state, public engine::singleton<state_move_back> {
public:
    void enter(stage_world* in_owner) override;
    void execute(stage_world* in_owner, double in_elapsed_time) override;

private:
    static constexpr double SPEED = 300;

    double dest_y_ = 0;
};

/// The walk is over: the hub hands over to the battle.
class state_enter_game : public world_state, public engine::singleton<state_enter_game> {
public:
    void enter(stage_world* in_owner) override;
};

/// A new game: the team comes up from below the screen and halts.
class state_intro_move : public world_state, public engine::singleton<state_intro_move> {
public:
    void enter(stage_world* in_owner) override;
    void execute(stage_world* in_owner, double in_elapsed_time) override;

private:
    static constexpr double SPEED = 200;

    double dest_y_ = 0;
};

/// After a pause the team walks on to its place in the square.
class state_intro_move_to_start_pos : public world_state, public engine::singleton<state_intro_move_to_start_pos> {
public:
    void enter(stage_world* in_owner) override;
    void execute(stage_world* in_owner, double in_elapsed_time) override;
    void exit(stage_world* in_owner) override;

private:
    static constexpr double SPEED = 200;
    /// The team rests this long before it walks on.
    static constexpr double DELAY = 2;

    double dest_y_ = 0;
    double elapsed_time_ = 0;
    bool is_walking_ = false;
};

} // namespace packbound::stages::world::state
