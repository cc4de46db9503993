#pragma once

#include "game/stages/game/state/battle/battle_states.h"

namespace packbound::stages::game::state {

using stages::state_bridge;
using stages::state_idle;

/// The run between waves; the next wave is made at its end.
class state_run : public state_run_abstract, public engine::singleton<state_run> {
    void finish(stage_ingame_abstract* in_stage) override { in_stage->change_state<battle::state_make_monster>(); }
};

} // namespace packbound::stages::game::state
