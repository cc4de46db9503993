#pragma once

#include "game/obj/unit/state/unit_states.h"

/// How the player's side picks its targets, walks up the field and attacks.
namespace packbound::obj::my_team {

/// The monster or enemy object with that id, dead or alive.
unit* get_unit_using_target_id(int in_id);
/// The fighter's target while that lives; otherwise a new one, which it then remembers.
unit* find_target(unit& in_unit, bool in_is_force);
/// One step up the field; answers one of unit_enum::MOVE_Y_RESULT_*.
int move_y(unit& in_unit, double in_distance, const unit* in_target, bool in_is_force);
/// A melee fighter goes after a target that has drifted aside: true when it was sent walking again.
bool check_dist_x_interval_short_range(unit& in_unit, const unit& in_target);

// The hero and the pets each have states of their own, built on these; they differ in the state they strike from.

/// A ranged fighter walks up until a monster is within reach.
class state_walking_ranged : public state_walking {
protected:
    virtual unit_state& attack_state() const = 0;

private:
    void act(unit& in_unit, double in_elapsed_time) override;
};

/// A melee fighter closes in on its target.
class state_walking_melee : public state_walking {
protected:
    virtual unit_state& attack_state() const = 0;

private:
    void act(unit& in_unit, double in_elapsed_time) override;
};

/// Strikes its target wherever it goes; a melee fighter follows one that drifts aside.
class state_striking_up : public state_striking {
    void act(unit& in_unit, double in_elapsed_time) override;
};

} // namespace packbound::obj::my_team
