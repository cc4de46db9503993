#pragma once

#include "game/obj/unit/state/my_team_states.h"
#include "game/obj/unit/state/unit_states.h"

/// What a pet does on the field. The hero and the monsters have states of the same names of their own.
namespace packbound::obj::pet_states {

class state_idle : public state_standing, public engine::singleton<state_idle> {};

class state_attack : public my_team::state_striking_up, public engine::singleton<state_attack> {};

/// A ranged pet walks up until a monster is within reach.
class state_move : public my_team::state_walking_ranged, public engine::singleton<state_move> {
    unit_state& attack_state() const override { return state_attack::getInstance(); }
};

/// A melee pet closes in on its target.
class state_move_short_range : public my_team::state_walking_melee, public engine::singleton<state_move_short_range> {
    unit_state& attack_state() const override { return state_attack::getInstance(); }
};

class state_use_skill : public state_casting, public engine::singleton<state_use_skill> {};

class state_return_home : public state_going_home, public engine::singleton<state_return_home> {
    unit_state& idle_state() const override { return state_idle::getInstance(); }
};

class state_stun : public state_stunned, public engine::singleton<state_stun> {};
class state_dazzle : public state_dazzled, public engine::singleton<state_dazzle> {};

} // namespace packbound::obj::pet_states
