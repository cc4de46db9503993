#pragma once

#include "game/obj/unit/state/unit_states.h"

// The states through which a monster changes its form, in order. Only monsters enter them.
namespace packbound::obj {

/// Halts the battle and backs off.
class state_back_step : public unit_state, public engine::singleton<state_back_step> {
public:
    void enter(unit* in_unit) override;
    void execute(unit* in_unit, double in_elapsed_time) override;
};

/// Waits as `monster::set_bridge_state` asked.
class state_bridge : public unit_state, public engine::singleton<state_bridge> {
public:
    void enter(unit* in_unit) override;
    void execute(unit* in_unit, double in_elapsed_time) override;
    void exit(unit* in_unit) override;
};

/// Calls the monster's `change_mode`, which leads on from here.
class state_change_mode : public unit_state, public engine::singleton<state_change_mode> {
public:
    void enter(unit* in_unit) override;
};

/// Tells the battle to go on.
class state_battle_resume : public unit_state, public engine::singleton<state_battle_resume> {
public:
    void enter(unit* in_unit) override;
};

} // namespace packbound::obj
