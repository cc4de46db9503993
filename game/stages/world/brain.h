#pragma once

#include "engine/runtime/object.h"

namespace packbound::stages::world {

class character_scene;
class roof;

/// Walks the hero and the pets across the hub: in at the start of a new game, and out to a battle.
class brain : public engine::object {
public:
    enum state_id {
        state_idle,
        state_move,      ///< up through the door
        state_move_back, ///< down the road
        state_enter_game,
        state_intro_move,
        state_intro_move_to_start_pos,
    };

    static constexpr double HERO_DEST_Y = -400;

    brain(character_scene* in_characters, roof* in_roof);
    /// The roof of another difficulty takes the old one's place.
    void set_roof(roof* in_roof) { roof_ = in_roof; }

    void change_state(state_id in_state);
    state_id current_state() const { return state_; }
    void update(double in_elapsed_time);

private:
    /// One straight walk, after a wait; a negative speed goes up the screen.
    struct walk {
        double speed = 0;
        double dest_y = 0;
        double wait = 0;
        state_id next = state_idle;
    };

    void arrive();

    engine::ref<character_scene> characters_;
    engine::ref<roof> roof_;
    state_id state_ = state_idle;
    walk walk_;
    bool is_walking_ = false;
    bool is_door_open_ = false;
};

} // namespace packbound::stages::world
