#pragma once

#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/unit/util/unit_states.h"

/// The monster's own states: how it stands, walks down the field, attacks, casts, is held, walks home and changes
/// its form. The enemy side's field objects borrow the target keeper of its melee walk.
namespace packbound::obj::enemy_team {

/// Given a fighter that is no monster, a monster's state does nothing.
template <class Base> using monster_state = state_of_kind<Base, unit_enum::UNIT_TYPE_MONSTER>;

class state_idle : public monster_state<state_standing>, public engine::singleton<state_idle> {};

/// With no timer left that would free it, it stands idle.
class state_stun : public monster_state<state_stunned>, public engine::singleton<state_stun> {
    void release(unit::unit& in_unit) const override { in_unit.set_idle(); }
};

/// With no timer left that would free it, it stands idle.
class state_dazzle : public monster_state<state_dazzled>, public engine::singleton<state_dazzle> {
    void release(unit::unit& in_unit) const override { in_unit.set_idle(); }
};

/// Every monster but the martin tells the battle of its wind-up.
class state_use_skill : public monster_state<state_casting>, public engine::singleton<state_use_skill> {
    bool announces(const unit::unit& in_unit) const override { return in_unit.index() != monster_enum::INDEX_MARTIN; }
};

/// It goes home ready to fight, and stands idle once it leaves the walk.
class state_return_home : public monster_state<state_going_home>, public engine::singleton<state_return_home> {
public:
    void exit(unit::unit* in_unit) override {
        if (takes(in_unit)) in_unit->ani_idle();
    }

private:
    unit_state& idle_state() const override { return state_idle::getInstance(); }
    void ani_on_the_way(unit::unit& in_unit) const override { in_unit.ani_ready() || in_unit.ani_idle(); }
};

/// A ranged monster walks down until a target is within reach.
class state_move : public monster_state<state_walking>, public engine::singleton<state_move> {
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// A melee monster closes in on its target. Its target keeper and its step serve the other states and the enemy's
/// field objects too.
class state_move_short_range : public monster_state<state_closing_in>,
                               public engine::singleton<state_move_short_range> {
public:
    /// The fighter's target while that lives; otherwise a new one, which it then remembers.
    static unit::unit* find_target(unit::unit& in_unit, bool in_is_force);
    /// One step down the field; answers one of unit_enum::MOVE_Y_RESULT_*.
    static int move_y(unit::unit& in_unit, double in_distance, const unit::unit* in_target, bool in_is_force);
    /// The hero, pet or player's object with that id, dead or alive.
    static unit::unit* get_unit_using_target_id(int in_id);

private:
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

/// Without a target it walks on at once.
class state_attack : public monster_state<state_striking>, public engine::singleton<state_attack> {
    void enter(unit::unit* in_unit) override {
        if (takes(in_unit)) enter_or_walk_on(in_unit);
    }
    void act(unit::unit& in_unit, double in_elapsed_time) override;
};

// The states through which a monster changes its form, in order. Only monsters enter them.

/// Halts the battle and backs off.
class state_back_step : public monster_state<unit_state>, public engine::singleton<state_back_step> {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override;
};

/// Waits as `monster::set_bridge_state` asked.
class state_bridge : public monster_state<unit_state>, public engine::singleton<state_bridge> {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override;
    void exit(unit::unit* in_unit) override;
};

/// Calls the monster's `change_mode`, which leads on from here.
class state_change_mode : public monster_state<unit_state>, public engine::singleton<state_change_mode> {
public:
    void enter(unit::unit* in_unit) override;
};

/// Tells the battle to go on.
class state_battle_resume : public monster_state<unit_state>, public engine::singleton<state_battle_resume> {
public:
    void enter(unit::unit* in_unit) override;
};

/// Stunned or dazzled.
inline bool is_held(const unit::unit& in_unit) { return is_in<state_stun>(in_unit) || is_in<state_dazzle>(in_unit); }

/// It is backing off for a change of form, or changing: the battle may not go on meanwhile.
inline bool is_changing_mode(const unit::unit& in_unit) {
    return is_in<state_back_step>(in_unit) || is_in<state_change_mode>(in_unit);
}

} // namespace packbound::obj::enemy_team
