#pragma once

#include "game/obj/unit/util/unit_states.h"

/// The states of the objects summoned for the monsters, which find and reach their targets by the monsters' rules.
namespace packbound::obj::game_obj_enemy_team {

bool is_field_object(const unit::unit* in_unit);

/// A state that leaves any owner but a field object as it is.
template <class Base> using for_field_objects = state_for<Base, &is_field_object>;

/// An object that never walks waits, with its timers still, for a target within reach.
class state_find_target : public for_field_objects<unit_state>, public engine::singleton<state_find_target> {
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override;
};

class state_idle : public for_field_objects<state_standing>, public engine::singleton<state_idle> {};

/// Closes in, and unlike a monster strikes before it has finished stepping aside.
class state_move_short_range : public for_field_objects<state_closing_in>,
                               public engine::singleton<state_move_short_range> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// Keeps hitting its target without looking at the distance again. Its companions' timers stand still meanwhile.
class state_attack : public for_field_objects<state_striking>, public engine::singleton<state_attack> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
    void advance_timers(unit::unit& in_unit, double in_elapsed_time) const override;
};

} // namespace packbound::obj::game_obj_enemy_team
