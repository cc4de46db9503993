#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

namespace packbound::stages::game::state::battle {

class state_monster_hiding : public monster_hiding_abstract, public engine::singleton<state_monster_hiding> {};

class state_monster_appear : public monster_appear_with<state_monster_hiding>,
                             public engine::singleton<state_monster_appear> {};

/// The short wait after a wave and before a boss fight.
class state_idle_before_battle : public idle_before_battle_abstract,
                                 public engine::singleton<state_idle_before_battle> {};

class state_change_mode_ready : public change_mode_ready_abstract, public engine::singleton<state_change_mode_ready> {};

/// Draws a wave from the stage's row.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    void reserve_wave(stage_ingame_abstract* in_stage) override;
};

class state_battle : public state_battle_abstract, public engine::singleton<state_battle> {
    void mark_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_fighting(stage_ingame_abstract* in_stage) override;
    void on_failed(stage_ingame_abstract* in_stage) override;

    double monster_revival_time_ = 0;
};

} // namespace packbound::stages::game::state::battle
