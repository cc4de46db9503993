#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/unit/unit.h"

// The states that fighters of both sides share. A state keeps nothing: all it knows lies in its fighter.
namespace packbound::obj {

/// Stands, with all timers still.
class state_standing : public unit_state {
public:
    void enter(unit::unit* in_unit) override { in_unit->ani_idle(); }
};

/// Held by a status, during which only the status timers run.
class state_held : public unit_state {
public:
    void execute(unit::unit* in_unit, double in_elapsed_time) override;

protected:
    /// No timer runs that would free it: it moves on.
    virtual void release(unit::unit& in_unit) const { in_unit.set_move(); }
};

/// Stunned: the figure freezes where it stands.
class state_stunned : public state_held {
public:
    void enter(unit::unit* in_unit) override { in_unit->stop(); }
};

/// Dazzled: the figure stands idle.
class state_dazzled : public state_held {
public:
    void enter(unit::unit* in_unit) override { in_unit->ani_idle(); }
};

/// The walk home's two steps. Only the hero's return-home state offers them by name; the others walk with them.
namespace going_home {
/// Sets the walk's velocity from the time it is given; false for a walk too short to take.
bool set_ready(unit::unit& in_unit);
/// One step of the walk; false once it has arrived, snapped to its home.
bool move(unit::unit& in_unit, double in_elapsed_time);
} // namespace going_home

/// Goes home in a straight line within the time given, then idles in the state that `idle_state` names.
class state_going_home : public unit_state {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override;

protected:
    virtual unit_state& idle_state() const = 0;
    /// The motion it glides home in.
    virtual void ani_on_the_way(unit::unit& in_unit) const { in_unit.ani_idle(); }
};

/// Plays the skill animation in front of a darkened field. The animation's events cast and end the state.
class state_casting : public unit_state {
public:
    void enter(unit::unit* in_unit) override;
    void execute(unit::unit* in_unit, double in_elapsed_time) override;
    void exit(unit::unit* in_unit) override;

protected:
    /// The wind-up has begun: the skill's timer starts over.
    virtual void start_cooltime(unit::unit& in_unit) const { in_unit.add_skill_cooltime(); }
    virtual bool is_dark_layer_skill(const unit::unit& in_unit) const {
        return skill_enum::is_dark_layer_visible_skill(in_unit.skill_index());
    }
    /// Whether the battle hears of the wind-up as it starts.
    virtual bool announces(const unit::unit& /*in_unit*/) const { return false; }
    /// The cast is over: given up at the start, or the state is being left, whether it came about or not.
    virtual void finish(unit::unit& /*in_unit*/) const {}
};

/// Runs the fighter's timers and then lets it act, unless they killed it, moved it to another state, or an attack,
/// skill or hurt animation plays.
class state_fighting : public unit_state {
public:
    void execute(unit::unit* in_unit, double in_elapsed_time) override;

protected:
    virtual void act(unit::unit& in_unit, double in_elapsed_time) = 0;
    /// Its cooltimes and, unless it is dead, its companions' timers.
    virtual void advance_timers(unit::unit& in_unit, double in_elapsed_time) const;
};

/// A fighting state in which the fighter walks.
class state_walking : public state_fighting {
public:
    void enter(unit::unit* in_unit) override;

protected:
    /// Notes the gap to the target and enters an attack state.
    static void engage(unit::unit& in_unit, const unit::unit& in_target, unit_state& in_attack_state);
};

/// A walk that closes in on a target from the side as well, starting sideways at the fighter's own speed.
class state_closing_in : public state_walking {
public:
    void enter(unit::unit* in_unit) override;
};

/// A fighting state in which the fighter strikes one target for as long as that can be struck. It stands idle
/// between blows.
class state_striking : public state_fighting {
public:
    void enter(unit::unit* in_unit) override { in_unit->ani_idle(); }

protected:
    /// The entry of the kinds that walk on at once when they come without a target, and otherwise stand idle.
    static void enter_or_walk_on(unit::unit* in_unit) {
        in_unit->data().target_id == -1 ? in_unit->set_move() : in_unit->ani_idle();
    }
    /// Drops a target that is gone, dead or cloaked and sends the fighter moving; false then.
    static bool keep_target(unit::unit& in_unit, const unit::unit* in_target);
};

/// Changes to that state; refused once it has fallen.
bool enter_unless_dead(unit::unit& in_unit, unit_state& in_state);
/// Changes to that state; refused once it is disposed.
bool enter_unless_disposed(unit::unit& in_unit, unit_state& in_state);
/// Starts the walk home in that state, which takes that long; refused once it is disposed.
bool go_home(unit::unit& in_unit, double in_duration, unit_state& in_return_home);

/// A state that only the fighters that `Takes` accepts take; given any other fighter it does nothing.
template <class Base, auto Takes> class state_for : public Base {
public:
    void enter(unit::unit* in_unit) override {
        if (takes(in_unit)) Base::enter(in_unit);
    }
    void execute(unit::unit* in_unit, double in_elapsed_time) override {
        if (takes(in_unit)) Base::execute(in_unit, in_elapsed_time);
    }
    void exit(unit::unit* in_unit) override {
        if (takes(in_unit)) Base::exit(in_unit);
    }

protected:
    static bool takes(const unit::unit* in_unit) { return Takes(in_unit); }
};

template <int UnitType> bool is_unit_of_type(const unit::unit* in_unit) {
    return in_unit && in_unit->unit_type() == UnitType;
}

/// A state that only fighters of one unit type take.
template <class Base, int UnitType> using state_of_kind = state_for<Base, &is_unit_of_type<UnitType>>;

} // namespace packbound::obj
