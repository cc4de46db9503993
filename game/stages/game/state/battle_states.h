/*
 * Three singletons carry an ordinary run: one draws a wave, one fights it, and the walk ends by
 * asking the stage to draw the next.
 */
#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

namespace packbound::stages::game {

/// Draws a wave from the stage's row.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    void reserve_wave(stage_ingame_abstract* in_stage) override;
};

class state_battle : public state_battle_abstract, public engine::singleton<state_battle> {
    void mark_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_fighting(stage_ingame_abstract* in_stage) override;

    // Held by the singleton and not by the stage, so the time counted outlives a single visit to
    // the state.
    double monster_revival_time_ = 0;
};

class state_run : public state_run_abstract, public engine::singleton<state_run> {
    void finish(stage_ingame_abstract* in_stage) override { in_stage->change_state<state_make_monster>(); }
};

} // namespace packbound::stages::game
