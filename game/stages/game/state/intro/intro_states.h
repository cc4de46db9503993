#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages::game::state::intro {

/// Puts the team on the start line below the screen, and hands over at once.
class state_intro : public battle_state, public engine::singleton<state_intro> {
public:
    /// Shifts the hero onto the start line and the pets with it, in any battle; false without a stage.
    static bool set_unit_pos(stage_ingame_abstract* in_stage);

private:
    void enter(stage_ingame_abstract* in_stage) override;
};

/// The team runs up onto the field, and on until the intro strip has scrolled away.
class state_intro_run : public battle_state, public engine::singleton<state_intro_run> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double speed_factor_ = 1;
    double total_time_ = 0;
    bool has_arrived_ = false;
    once start_word_;
    once walk_home_;
};

} // namespace packbound::stages::game::state::intro
