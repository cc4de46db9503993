#pragma once

#include "game/obj/hero/state/my_team_states.h"

namespace packbound::obj {

namespace hero {
class hero;
}

template <> struct my_team::unit_type_of<hero::hero> { static constexpr int value = unit_enum::UNIT_TYPE_HERO; };

/// What the hero does on the field. The pets and the monsters have states of the same names of their own.
using hero_states = my_team::states_of<hero::hero>;

/// The hero's states offer the steps that the pets, the player's field objects and the monsters borrow.
template <>
class my_team::states_of<hero::hero>::state_attack
    : public own<my_team::state_striking_up>,
      public engine::singleton<my_team::states_of<hero::hero>::state_attack> {
public:
    /// Without a target the hero walks on at once.
    void enter(unit::unit* in_unit) override {
        if (takes(in_unit)) enter_or_walk_on(in_unit);
    }
    static bool check_dist_x_interval_short_range(unit::unit& in_unit, const unit::unit& in_target) {
        return walk::check_dist_x_interval_short_range(in_unit, in_target);
    }
};

template <>
class my_team::states_of<hero::hero>::state_move_short_range
    : public own<my_team::state_walking_melee>,
      public engine::singleton<my_team::states_of<hero::hero>::state_move_short_range> {
public:
    static int move_y(unit::unit& in_unit, double in_distance, const unit::unit* in_target, bool in_is_force) {
        return walk::move_y(in_unit, in_distance, in_target, in_is_force);
    }
    static unit::unit* find_target(unit::unit& in_unit, bool in_is_force) {
        return walk::find_target(in_unit, in_is_force);
    }
    static unit::unit* get_unit_using_target_id(int in_id) { return walk::get_unit_using_target_id(in_id); }

private:
    unit_state& attack_state() const override { return state_attack::getInstance(); }
};

template <>
class my_team::states_of<hero::hero>::state_return_home
    : public own<state_going_home>,
      public engine::singleton<my_team::states_of<hero::hero>::state_return_home> {
public:
    static bool set_ready(unit::unit& in_unit) { return going_home::set_ready(in_unit); }
    static bool move(unit::unit& in_unit, double in_elapsed_time) { return going_home::move(in_unit, in_elapsed_time); }

private:
    unit_state& idle_state() const override { return state_idle::getInstance(); }
    /// It walks home; arrived, or sent on, it plays what comes next.
    void ani_on_the_way(unit::unit& in_unit) const override { in_unit.ani_walk(); }
};

/// The hero's wind-up darkens the field whatever its skill and is told to the battle. The skill bar keeps its
/// cooltimes, and however the cast ends the next skill may be chosen.
template <>
class my_team::states_of<hero::hero>::state_use_skill
    : public own<state_casting>,
      public engine::singleton<my_team::states_of<hero::hero>::state_use_skill> {
    void start_cooltime(unit::unit& /*in_unit*/) const override {}
    bool is_dark_layer_skill(const unit::unit& /*in_unit*/) const override { return true; }
    bool announces(const unit::unit& /*in_unit*/) const override { return true; }
    void finish(unit::unit& in_unit) const override;
};

/// Leaving a stun refreshes the skill bar.
template <>
class my_team::states_of<hero::hero>::state_stun
    : public own<state_stunned>,
      public engine::singleton<my_team::states_of<hero::hero>::state_stun> {
public:
    void exit(unit::unit* in_unit) override;
};

/// Leaving a dazzle refreshes the skill bar.
template <>
class my_team::states_of<hero::hero>::state_dazzle
    : public own<state_dazzled>,
      public engine::singleton<my_team::states_of<hero::hero>::state_dazzle> {
public:
    void exit(unit::unit* in_unit) override;
};

/// The hero lies in its tomb while the revival counts down. In the duel it just stays down.
template <>
class my_team::states_of<hero::hero>::state_dead
    : public own<unit_state>,
      public engine::singleton<my_team::states_of<hero::hero>::state_dead> {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override {
        if (takes(in_unit)) in_unit->update_cooltime(in_elapsed_time);
    }
    void exit(unit::unit* in_unit) override;
};

} // namespace packbound::obj
