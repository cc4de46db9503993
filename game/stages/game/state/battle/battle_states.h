#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

namespace packbound::stages::game::state::battle {

/// Draws a wave from the stage's row.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    void reserve_wave(stage_ingame_abstract* in_stage) override;
};

class state_battle : public state_battle_abstract, public engine::singleton<state_battle> {
    void mark_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_fighting(stage_ingame_abstract* in_stage) override;

    double monster_revival_time_ = 0;
};

using stages::state_change_mode_ready;
using stages::state_idle_before_battle;
using stages::state_monster_appear;
using stages::state_monster_hiding;

} // namespace packbound::stages::game::state::battle
