#pragma once

#include "game/obj/hero/state/my_team_states.h"

namespace packbound::obj {

namespace pet {
class pet;
}

template <> struct my_team::unit_type_of<pet::pet> { static constexpr int value = unit_enum::UNIT_TYPE_PET; };

/// What a pet does on the field. The hero and the monsters have states of the same names of their own.
using pet_states = my_team::states_of<pet::pet>;

/// A pet's wind-up is told to the battle as it starts.
template <>
class my_team::states_of<pet::pet>::state_use_skill
    : public own<state_casting>,
      public engine::singleton<my_team::states_of<pet::pet>::state_use_skill> {
    bool announces(const unit::unit& /*in_unit*/) const override { return true; }
};

/// Leaving a stun, the pet looks at its skill: while it still counts as stunned it only reports one that is ready.
template <>
class my_team::states_of<pet::pet>::state_stun : public own<state_stunned>,
                                                 public engine::singleton<my_team::states_of<pet::pet>::state_stun> {
public:
    void exit(unit::unit* in_unit) override {
        if (takes(in_unit)) in_unit->check_use_skill();
    }
};

/// Leaving a dazzle, the pet looks at its skill as it does leaving a stun.
template <>
class my_team::states_of<pet::pet>::state_dazzle
    : public own<state_dazzled>,
      public engine::singleton<my_team::states_of<pet::pet>::state_dazzle> {
public:
    void exit(unit::unit* in_unit) override {
        if (takes(in_unit)) in_unit->check_use_skill();
    }
};

} // namespace packbound::obj
