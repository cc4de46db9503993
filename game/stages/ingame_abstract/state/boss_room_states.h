#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"

// The way into a boss's room and out of its fight, which every mode with a boss room shares through the stage's
// `boss_pieces`. A mode derives each state and says what follows it.
namespace packbound::stages {

/// Starts the boss's music and hands over on its first frame; it keeps no time of its own.
class init_boss_stage_abstract : public battle_state {
public:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
    /// Enters the next state.
    virtual void finish(stage_ingame_abstract* in_stage) = 0;
};

/// The corridor slows to a stop before the gateway, while the room and its gate come into view above.
class run_boss_stage_abstract : public timed_state_base {
protected:
    // Each frame steps first, then counts its time.
    bool counts_time_before_step() const override { return false; }

    /// How far above its battle place the gate and the room start; this run brings them `DISTANCE` down in
    /// `DURATION` seconds, the entry the rest.
    static constexpr double BOSS_GATE_DISTANCE = 3100;
    static constexpr double DISTANCE = 1700;
    static constexpr double DURATION = 8;

    /// What the mode does as the run begins, such as gathering the drops.
    virtual void set_off(stage_ingame_abstract* in_stage) = 0;
    /// Whether the mode shows the gateway and its angel before putting it at its height.
    virtual bool shows_gateway_before_placing() const { return false; }

private:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    // The run always takes as long: only its clock is kept.
    double duration_field() const override { return DURATION; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    /// The running speed, its change a second, and the time spent in the run.
    double velocity_ = 0;
    double accel_ = 0;
    double total_time_ = 0;
};

/// The team files through the gateway while the room scrolls into place.
class enter_boss_stage_abstract : public timed_state {
public:
    /// The scroll of the whole entry.
    static constexpr double DISTANCE = 1400;

protected:
    // Each frame steps first, then counts its time.
    bool counts_time_before_step() const override { return false; }

    /// Game seconds of the entry, and of the team's move to its places.
    static constexpr double DURATION = 5.5;
    static constexpr double DURATION_RESET_POS = 1.5;

    /// Whether the boss is put in its idle state for the entry, rather than only playing its idle animation.
    virtual bool sets_boss_idle() const { return false; }

private:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    /// The scroll's pace, units a game second.
    double vel_ = 0;
    once light_torches_;
};

/// The team takes its rows under the boss's banner.
class ready_battle_boss_stage_abstract : public timed_state {
public:
    static constexpr double UNIT_MOVE_DURATION = 1.7;

protected:
    // Each frame steps first, then counts its time.
    bool counts_time_before_step() const override { return false; }

private:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// The boss's escort appears, and the boss is named; the fight follows.
class monster_ready_abstract : public timed_state {
protected:
    // Each frame steps first, then counts its time.
    bool counts_time_before_step() const override { return false; }

    /// Game seconds that the escort shows before the breath.
    static constexpr double DURATION = 3;

    /// The notice that names the boss.
    virtual std::string boss_notice(stage_ingame_abstract* in_stage, const obj::unit::unit& in_boss) const = 0;
    /// The mode's breath before the boss fight.
    virtual idle_before_battle_base& breath() const = 0;
    /// Whether the gate's slab slides shut again as the light comes on.
    virtual bool closes_gate_for_battle() const { return false; }

private:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The gate's eyes turn blue; the mode grants what the boss was worth.
class boss_stage_clear_abstract : public timed_state {
protected:
    // Each frame steps first, then counts its time.
    bool counts_time_before_step() const override { return false; }

    static constexpr double DURATION = 0.3;

    /// The mode's bookkeeping of the beaten boss, before the speed is refreshed.
    virtual void book_clear(stage_ingame_abstract* /*in_stage*/) {}

private:
    double begin(stage_ingame_abstract* in_stage) override;
};

/// The gate slides open; the caller says what follows. Each mode has its own.
class boss_gate_open_abstract : public hand_over_of<hand_over_state, hand_over_fields> {
private:
    double begin(stage_ingame_abstract* in_stage) override;
};

} // namespace packbound::stages
