#pragma once

#include "game/stages/game/state/battle/battle_states.h"

namespace packbound::stages::game::state {

/// The field's rest: nothing happens until somebody else changes the state.
class state_idle : public idle_state_abstract, public engine::singleton<state_idle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return battle::field_states::owns(in_stage); }
};

/// Waits for as long as its caller says, then enters what the caller said.
class state_bridge : public bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override { return battle::field_states::owns(in_stage); }
};

/// The run between waves; the next wave is made at its end.
class state_run : public state_run_abstract, public engine::singleton<state_run> {
    bool owns(stage_ingame_abstract* in_stage) const override { return battle::field_states::owns(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override {
        in_stage->state_machine()->change_state(&engine::instance<battle::state_make_monster>());
    }
    stages::game_ui::minimap* minimap(stage_ingame_abstract* in_stage) const override;
    double& vel() override { return vel_; }
    once& did_refresh_pos() override { return did_refresh_pos_; }

    // The run always lasts as long: only its clock is kept.
    double duration_field() const override { return DURATION; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double total_time_ = 0;
    double vel_ = 0;
    /// The team has been sent to its places.
    once did_refresh_pos_;
};

} // namespace packbound::stages::game::state
