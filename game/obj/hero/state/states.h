#pragma once

#include "game/obj/unit/state/my_team_states.h"
#include "game/obj/unit/state/unit_states.h"

/// What the hero does on the field. The pets and the monsters have states of the same names of their own.
namespace packbound::obj::hero_states {

class state_idle : public state_standing, public engine::singleton<state_idle> {};

class state_attack : public my_team::state_striking_up, public engine::singleton<state_attack> {};

/// A ranged hero walks up until a monster is within reach.
class state_move : public my_team::state_walking_ranged, public engine::singleton<state_move> {
    unit_state& attack_state() const override { return state_attack::getInstance(); }
};

/// A melee hero closes in on its target.
class state_move_short_range : public my_team::state_walking_melee, public engine::singleton<state_move_short_range> {
    unit_state& attack_state() const override { return state_attack::getInstance(); }
};

class state_use_skill : public state_casting, public engine::singleton<state_use_skill> {};

class state_return_home : public state_going_home, public engine::singleton<state_return_home> {
    unit_state& idle_state() const override { return state_idle::getInstance(); }
};

class state_stun : public state_stunned, public engine::singleton<state_stun> {};
class state_dazzle : public state_dazzled, public engine::singleton<state_dazzle> {};

/// The hero lies in its tomb while the revival counts down. In the duel it just stays down.
class state_dead : public unit_state, public engine::singleton<state_dead> {
public:
    void enter(unit* in_unit) override;
    void execute(unit* in_unit, double in_elapsed_time) override { in_unit->update_cooltime(in_elapsed_time); }
    void exit(unit* in_unit) override;
};

} // namespace packbound::obj::hero_states
