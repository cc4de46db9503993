#pragma once

#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// A fighter with a home that statuses can hold still: the hero, a pet or a monster, but no summoned object.
class unit_actor : public unit {
public:
    /// The states that the fighter's own entries lead to; a kind of fighter may have a set of its own.
    struct actor_states {
        unit_state& idle;
        unit_state& stun;
        unit_state& dazzle;
        unit_state& use_skill;
        unit_state& return_home;
    };

    using unit::unit;

    bool set_idle() override;
    bool set_stun() override;
    bool set_dazzle() override;
    bool set_skill_state() override;
    bool return_home(double in_duration) override;
    bool is_action_enable_state() const override;
    bool announces_skill() const override { return true; }

    // What the shared states ask and tell.
    virtual bool ani_return_home() { return ani_idle(); }
    /// It is stunned or dazzled, but no timer runs that would free it.
    virtual void on_status_lost() { set_move(); }
    /// The stun or dazzle state is being left; it still counts as held.
    virtual void on_status_exit() {}

protected:
    /// Asked afresh each time: the states live only as long as the game.
    virtual actor_states states() const;
    /// Refuses when dead.
    bool enter_state(unit_state& in_state);
    bool is_held() const;
};

} // namespace packbound::obj
