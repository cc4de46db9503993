#pragma once

#include "game/stages/infinite_bridge/state/idle_states.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

// A wave of a floor: drawn from the floor's band, fought, and the run to the next.
namespace packbound::stages::infinite_bridge {

namespace state::battle {

/// Tells the bridge's own wave states from the other modes', which do nothing off the bridge's stage.
struct bridge_states {
    static bool owns(stage_ingame_abstract* in_stage) { return is_bridge_stage(in_stage); }
};
/// The creep up on the graves, which then waits on the bridge's own hand-over; the walk in of a floor's band; the
/// pause after each wave; the hold while a boss changes its form.
class state_monster_hiding : public monster_hiding_abstract, public engine::singleton<state_monster_hiding> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
};
using state_monster_appear = own_state<monster_appear_with<state_monster_hiding>, bridge_states>;
class state_idle_before_battle : public idle_before_battle_abstract,
                                 public engine::singleton<state_idle_before_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
    bool counts_time_before_step() const override { return false; }
};
using state_change_mode_ready = own_state<change_mode_ready_abstract, bridge_states>;

class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
public:
    /// Real seconds before a wave that has not loaded is drawn again.
    static constexpr double DURATION = 10;

private:
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
    double watchdog_seconds() const override { return DURATION; }
    bool makes_unloaded_wave_at_once() const override { return true; }
};

class state_battle : public state_battle_with_pets, public engine::singleton<state_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
    void on_failed(stage_ingame_abstract* in_stage) override;
    void mark_wave_cleared(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
};
} // namespace state::battle
using namespace state::battle;

namespace state {

class state_run : public state_run_abstract, public engine::singleton<state_run> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override {
        in_stage->state_machine()->change_state(&engine::instance<state_make_monster>());
    }
    stages::game_ui::minimap* minimap(stage_ingame_abstract* in_stage) const override;
    bool clears_walk_after_clock() const override { return true; }
    double& vel() override { return vel_; }
    once& did_refresh_pos() override { return did_refresh_pos_; }

    // The run always lasts as long: only its clock is kept.
    double duration_field() const override { return DURATION; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double total_time_ = 0;
    /// The team has been sent to its places.
    once did_refresh_pos_;
    double vel_ = 0;
};

} // namespace state
using namespace state;

namespace state::result {
/// The party has fallen: the revival is offered.
class state_stage_fail : public stage_fail_abstract, public engine::singleton<state_stage_fail> {
    bool syncs_game_mode() const override { return false; }
    bool owns(stage_ingame_abstract* in_stage) const override { return is_bridge_stage(in_stage); }
};
} // namespace state::result
using namespace state::result;

} // namespace packbound::stages::infinite_bridge
