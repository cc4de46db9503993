#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

// The way to a boss and away from it, in the order in which the states follow each other.
namespace packbound::stages::game {

/// Starts the boss's music; the wave is made next.
class state_init_boss_stage : public timed_state, public engine::singleton<state_init_boss_stage> {
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The corridor slows to a stop before the gateway.
class state_run_boss_stage : public timed_state, public engine::singleton<state_run_boss_stage> {
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;

    approach scroll_;
};

/// The team files through the gateway while the room scrolls into place.
class state_enter_boss_stage : public timed_state, public engine::singleton<state_enter_boss_stage> {
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;

    once light_torches_;
};

/// The team takes its rows under the boss's banner.
class state_ready_battle_boss_stage : public timed_state, public engine::singleton<state_ready_battle_boss_stage> {
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The boss's escort appears, and the boss is named.
class state_monster_ready : public timed_state, public engine::singleton<state_monster_ready> {
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The gate's eyes turn blue, and the run is granted.
class state_boss_stage_clear : public timed_state, public engine::singleton<state_boss_stage_clear> {
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_boss_gate_open : public hand_over_state, public engine::singleton<state_boss_gate_open> {
    double begin(stage_ingame_abstract* in_stage) override;
};

/// After the result the team walks out through the gate, and the next stage starts afresh.
class state_boss_stage_go_to_next : public timed_state, public engine::singleton<state_boss_stage_go_to_next> {
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

} // namespace packbound::stages::game
