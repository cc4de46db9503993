#pragma once

#include "game/obj/unit/state/unit_states.h"

/// How the enemy side picks its targets, walks down the field and attacks.
namespace packbound::obj::enemy_team {

/// A ranged monster walks down until a target is within reach.
class state_move : public state_walking, public engine::singleton<state_move> {
    void act(unit& in_unit, double in_elapsed_time) override;
};

/// A melee monster closes in on its target. Its target keeper and its step serve the other states and the enemy's
/// field objects too.
class state_move_short_range : public state_walking, public engine::singleton<state_move_short_range> {
public:
    /// The fighter's target while that lives; otherwise a new one, which it then remembers.
    static unit* find_target(unit& in_unit, bool in_is_force);
    /// One step down the field; answers one of unit_enum::MOVE_Y_RESULT_*.
    static int move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force);
    /// The hero, pet or player's object with that id, dead or alive.
    static unit* get_unit_using_target_id(int in_id);

private:
    void act(unit& in_unit, double in_elapsed_time) override;
};

class state_attack : public state_striking, public engine::singleton<state_attack> {
    void act(unit& in_unit, double in_elapsed_time) override;
};

} // namespace packbound::obj::enemy_team
