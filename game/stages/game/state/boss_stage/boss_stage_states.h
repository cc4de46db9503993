#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/boss_room_states.h"

// The campaign's way to a boss and away from it, in the order in which the states follow each other.
namespace packbound::stages::game::state::boss_stage {

/// A campaign state over a shared one; it does nothing on any stage but the campaign's.
template <class Base> class field_state : public Base {
protected:
    bool owns(stage_ingame_abstract* in_stage) const override;
};

extern template class field_state<init_boss_stage_abstract>;
extern template class field_state<run_boss_stage_abstract>;
extern template class field_state<enter_boss_stage_abstract>;
extern template class field_state<ready_battle_boss_stage_abstract>;
extern template class field_state<monster_ready_abstract>;
extern template class field_state<boss_stage_clear_abstract>;
extern template class field_state<boss_gate_open_abstract>;

class state_init_boss_stage : public field_state<init_boss_stage_abstract>,
                              public engine::singleton<state_init_boss_stage> {
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_run_boss_stage : public field_state<run_boss_stage_abstract>,
                             public engine::singleton<state_run_boss_stage> {
    void set_off(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_enter_boss_stage : public field_state<enter_boss_stage_abstract>,
                               public engine::singleton<state_enter_boss_stage> {
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_ready_battle_boss_stage : public field_state<ready_battle_boss_stage_abstract>,
                                      public engine::singleton<state_ready_battle_boss_stage> {
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_monster_ready : public field_state<monster_ready_abstract>, public engine::singleton<state_monster_ready> {
    std::string boss_notice(stage_ingame_abstract* in_stage, const obj::unit::unit& in_boss) const override;
    idle_before_battle_base& breath() const override;
};

/// The gate's eyes turn blue, and the run is granted.
class state_boss_stage_clear : public field_state<boss_stage_clear_abstract>,
                               public engine::singleton<state_boss_stage_clear> {
    void book_clear(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The gate slides open; the campaign's gate clear sets its time and what follows.
class state_boss_gate_open : public field_state<boss_gate_open_abstract>,
                             public engine::singleton<state_boss_gate_open> {};

/// After the result the team walks out through the gate, and the next stage starts afresh.
class state_boss_stage_go_to_next : public battle_state, public engine::singleton<state_boss_stage_go_to_next> {
public:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

private:
    /// How far the team walks (one screen height), and how far it has come.
    double distance_ = 0;
    double move_dist_ = 0;
};

} // namespace packbound::stages::game::state::boss_stage
