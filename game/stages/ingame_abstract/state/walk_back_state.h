#pragma once

#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

/// The team turns round and walks back down a screen's height, then the stage idles and asks for its start again.
/// Each stage names its own, so that its brain can tell it among its result states.
class walk_back_state : public timed_state {
protected:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

} // namespace packbound::stages
