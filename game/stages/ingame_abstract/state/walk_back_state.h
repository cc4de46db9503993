#pragma once

#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

/// The team turns round and walks back down a screen's height, then the stage idles and asks for its start again.
/// Each stage names its own, so that its brain can tell it among its result states.
class walk_back_state : public battle_state {
protected:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }

private:
    double distance_ = 0;
    double move_dist_ = 0;
    double vel_ = 0;
};

} // namespace packbound::stages
