#pragma once

#include "game/obj/unit/util/unit_states.h"

/// How the player's side picks its targets, walks up the field and attacks.
namespace packbound::obj::my_team {

// The hero and the pets each have states of their own, built on these; they differ in the state they strike from.

/// A ranged fighter walks up until a monster is within reach.
class state_walking_ranged : public state_walking {
protected:
    virtual unit_state& attack_state() const = 0;

private:
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// The steps that the player's side walks and picks its targets with. Only the hero's states offer them by name (the
/// pets and the player's field objects borrow them from there).
namespace walk {
/// The fighter's target while that lives; otherwise a new one, which it then remembers.
unit::unit* find_target(unit::unit& in_unit, bool in_is_force);
/// One step up the field; answers one of unit_enum::MOVE_Y_RESULT_*.
int move_y(unit::unit& in_unit, double in_distance, const unit::unit* in_target, bool in_is_force);
/// The monster or enemy object with that id, dead or alive.
unit::unit* get_unit_using_target_id(int in_id);
/// A melee fighter goes after a target that has drifted aside: true when it was sent walking again.
bool check_dist_x_interval_short_range(unit::unit& in_unit, const unit::unit& in_target);
} // namespace walk

/// A melee fighter closes in on its target.
class state_walking_melee : public state_closing_in {
protected:
    virtual unit_state& attack_state() const = 0;

private:
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// Strikes its target wherever it goes; a melee fighter follows one that drifts aside.
class state_striking_up : public state_striking {
private:
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// The unit type of a kind of the player's fighters, which each kind names beside its states.
template <class Kind> struct unit_type_of;

/// The states of one kind of the player's fighters: the same steps, but singletons of that kind's own, so that asking
/// which state a fighter is in never mistakes one kind for another. Given a fighter of another kind, they do nothing.
template <class Kind> struct states_of {
    template <class Base> using own = state_of_kind<Base, unit_type_of<Kind>::value>;

    class state_idle : public own<state_standing>, public engine::singleton<state_idle> {};

    class state_attack : public own<state_striking_up>, public engine::singleton<state_attack> {};

    /// A ranged fighter walks up until a monster is within reach.
    class state_move : public own<state_walking_ranged>, public engine::singleton<state_move> {
        unit_state& attack_state() const override { return state_attack::getInstance(); }
    };

    /// A melee fighter closes in on its target.
    class state_move_short_range : public own<state_walking_melee>, public engine::singleton<state_move_short_range> {
        unit_state& attack_state() const override { return state_attack::getInstance(); }
    };

    class state_return_home : public own<state_going_home>, public engine::singleton<state_return_home> {
        unit_state& idle_state() const override { return state_idle::getInstance(); }
    };

    // Defined by each kind, which casts and leaves a hold in a way of its own.
    class state_use_skill;
    class state_stun;
    class state_dazzle;

    /// Defined by a kind that lies dead in a state of its own.
    class state_dead;
};

/// Stunned or dazzled.
template <class Kind> bool is_held(const unit::unit& in_unit) {
    return is_in<typename states_of<Kind>::state_stun>(in_unit) ||
           is_in<typename states_of<Kind>::state_dazzle>(in_unit);
}

} // namespace packbound::obj::my_team
