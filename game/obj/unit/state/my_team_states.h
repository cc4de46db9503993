#pragma once

#include "game/obj/unit/state/unit_states.h"

/// How the player's side picks its targets, walks up the field and attacks.
namespace packbound::obj::my_team {

/// The targeting rule. Unless forced it looks only within the fighter's reach.
unit* choose_target(const unit& in_unit, bool in_is_force);
/// The monster or enemy object with that id, dead or alive.
unit* get_unit_using_target_id(int in_id);
/// The fighter's target while that lives; otherwise a new one, which it then remembers.
unit* find_target(unit& in_unit, bool in_is_force);
/// One step up the field; answers one of unit_enum::MOVE_Y_RESULT_*.
int move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force);

/// A ranged fighter walks up until a monster is within reach.
class state_move : public state_walking, public engine::singleton<state_move> {
    void act(unit& in_unit, double in_elapsed_time) override;
};

/// A melee fighter closes in on its target.
class state_move_short_range : public state_walking, public engine::singleton<state_move_short_range> {
    void act(unit& in_unit, double in_elapsed_time) override;
};

class state_attack : public state_striking, public engine::singleton<state_attack> {
    void act(unit& in_unit, double in_elapsed_time) override;
};

} // namespace packbound::obj::my_team
