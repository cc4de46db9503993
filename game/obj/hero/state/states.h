#pragma once

#include "game/obj/hero/state/my_team_states.h"

namespace packbound::obj {

namespace hero {
class hero;
}

/// What the hero does on the field. The pets and the monsters have states of the same names of their own.
using hero_states = my_team::states_of<hero::hero>;

/// The hero lies in its tomb while the revival counts down. In the duel it just stays down.
template <>
class my_team::states_of<hero::hero>::state_dead
    : public unit_state,
      public engine::singleton<my_team::states_of<hero::hero>::state_dead> {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override { in_unit->update_cooltime(in_elapsed_time); }
    void exit(unit::unit* in_unit) override;
};

} // namespace packbound::obj
