#pragma once

#include "game/obj/unit/util/unit_states.h"

/// The states of the objects summoned for the player's side.
namespace packbound::obj::game_obj_my_team {

/// Only a tower rests here, until its ready motion ends.
class state_idle : public state_standing, public engine::singleton<state_idle> {};

/// An object that never walks waits, with its timers still, for a target within reach.
class state_find_target : public unit_state, public engine::singleton<state_find_target> {
    void enter(unit::unit* in_unit) override { in_unit->ani_idle(); }
    void execute(unit::unit* in_unit, double in_elapsed_time) override;
};

/// The archer shoots from wherever it stands on the screen.
class state_move : public state_walking, public engine::singleton<state_move> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// Closes in, and unlike a fighter strikes before it has finished stepping aside.
class state_move_short_range : public state_closing_in, public engine::singleton<state_move_short_range> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// Keeps hitting its target without looking at the distance again.
class state_attack : public state_striking, public engine::singleton<state_attack> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

class state_use_skill : public state_casting, public engine::singleton<state_use_skill> {};

} // namespace packbound::obj::game_obj_my_team
