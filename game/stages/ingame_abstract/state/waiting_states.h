#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

// The states in which a battle of any mode waits.
namespace packbound::stages {

/// A mode's own state over a shared one: `Mode` is a tag that each mode declares, so that two modes built on one
/// base still have states of their own. A tag with a static `owns(stage)` makes the state do nothing on another
/// mode's stage.
template <class Base, class Mode> class own_state : public Base, public engine::singleton<own_state<Base, Mode>> {
protected:
    bool owns(stage_ingame_abstract* in_stage) const override {
        if constexpr (requires { Mode::owns(in_stage); })
            return Mode::owns(in_stage);
        else
            return Base::owns(in_stage);
    }
};

/// Nothing happens until somebody else changes the state.
class idle_state_abstract : public battle_state {
protected:
    void enter(stage_ingame_abstract* in_stage) override;
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
};

/// Offers the revival stone when one may be used, or else the mode's revival screen.
void offer_revival();

/// What follows a wait: `enter_state<state_run>`, for one.
using battle_step = void (*)(stage_ingame_abstract*);
template <class State> void enter_state(stage_ingame_abstract* in_stage) {
    in_stage->state_machine()->change_state(&engine::instance<State>());
}
void resume_battle(stage_ingame_abstract* in_stage);
/// The idle state of the stage's own mode.
void enter_idle(stage_ingame_abstract* in_stage);
/// Tells the HUD's skills, potions and pets' portraits whether they may be used now; nothing where the stage has no
/// battle HUD.
void refresh_usable(stage_ingame_abstract* in_stage, bool in_is_enable_state);

/// Waits for as long as its caller says, then does what the caller said. Each wait keeps its length, its time spent
/// and what follows wherever its fields put them, through `hand_over_of`.
class hand_over_state : public timed_state_base {
public:
    /// None leaves the state that was set.
    virtual void next_state(battle_step in_next) {
        if (in_next) next_state_field() = in_next;
    }
    /// The wait itself: set while it runs, it is the running wait's new length.
    void duration(double in_duration) { timed_state_base::duration(in_duration); }

protected:
    double begin(stage_ingame_abstract*) override { return timed_state_base::duration(); }
    /// The caller has set the length already: entering leaves it as it stands.
    bool sets_length_in_begin() const override { return true; }
    /// Forgets what follows, so that every use says it again; without a next state the mode goes idle.
    void forget_next() { next_state_field() = enter_idle; }
    /// Forgets the length too.
    void forget() {
        forget_next();
        timed_state_base::duration(0);
    }
    /// What follows the wait, wherever the state keeps it.
    virtual battle_step& next_state_field() = 0;

private:
    void finish(stage_ingame_abstract* in_stage) override { next_state_field()(in_stage); }
};

/// Gives a wait the length, the time spent and what follows of its fields.
template <class Base, class Fields> class hand_over_of : public timed_fields_of<Base, Fields> {
protected:
    battle_step& next_state_field() override { return this->next_state_; }
};

/// The length, the time spent, then what follows: the order most waits keep them in.
struct hand_over_fields {
    double duration_ = 0;
    double total_time_ = 0;
    battle_step next_state_ = enter_idle;
};

/// Sets what follows the state and then its length, as its callers do, and enters it.
void hand_over(hand_over_state& in_state, stage_ingame_abstract* in_stage, double in_duration, battle_step in_next);
/// The same for the callers that set the length first and then what follows.
void hand_over_timed(hand_over_state& in_state, stage_ingame_abstract* in_stage, double in_duration,
                     battle_step in_next);

/// A wait in which nothing moves. Every use sets its length and what follows anew.
class bridge_state_abstract : public hand_over_of<hand_over_state, hand_over_fields> {
    void exit(stage_ingame_abstract* in_stage) override {
        if (owns(in_stage)) forget();
    }
};

/// The breath between two fights: skills and potions are off, and only the clouds move. A next state set starts
/// with no time, so a caller sets it before the time; once over, it forgets the next state but keeps the time.
class idle_before_battle_base : public hand_over_state {
public:
    void next_state(battle_step in_next) override {
        if (!in_next) return;
        hand_over_state::next_state(in_next);
        duration(0);
    }

protected:
    /// Whether the field's clouds move on in the breath as well as the HUD.
    virtual bool updates_clouds() const { return true; }

private:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override {
        if (owns(in_stage)) forget_next();
    }
};
using idle_before_battle_abstract = hand_over_of<idle_before_battle_base, hand_over_fields>;

/// Holds the team while a boss steps back and changes its form, for ten real seconds at most. Each mode's hold keeps
/// its clocks and flags in its own order, through `change_mode_ready_of`.
class change_mode_ready_base : public battle_state {
public:
    /// Real seconds the hold lasts at most, and after the monsters are ready to fight (game time is scaled to match).
    static constexpr double DURATION = 10;
    static constexpr double BATTLE_STATE_DURATION = 1.5;

protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
    /// Whether the field's clouds move on in the hold as well as the monsters and the bullets.
    virtual bool updates_clouds() const { return true; }

    /// The hold's clocks and flags, wherever the mode keeps them.
    struct hold_state {
        double& total_time;
        double& duration;
        double& battle_state_duration;
        double& battle_state_total_time;
        /// The fight has been asked back.
        bool& did_change_state;
        /// No monster steps back or changes its form any more.
        bool& is_battle_state;
    };
    virtual hold_state hold() = 0;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// The hold's clocks and flags in the order most modes keep them.
struct change_mode_ready_fields {
    double total_time_ = 0;
    double duration_ = 0;
    double battle_state_duration_ = 0;
    bool did_change_state_ = false;
    bool is_battle_state_ = false;
    double battle_state_total_time_ = 0;
};

template <class Fields> class change_mode_ready_of : public change_mode_ready_base, protected Fields {
protected:
    hold_state hold() override {
        return {this->total_time_,
                this->duration_,
                this->battle_state_duration_,
                this->battle_state_total_time_,
                this->did_change_state_,
                this->is_battle_state_};
    }
};
using change_mode_ready_abstract = change_mode_ready_of<change_mode_ready_fields>;

/// The same, each clock before its limit: the whole hold's, then the wait once the monsters are ready, then its two
/// flags.
struct clock_then_limit_fields {
    double total_time_ = 0;
    double duration_ = 0;
    double battle_state_total_time_ = 0;
    double battle_state_duration_ = 0;
    bool is_battle_state_ = false;
    bool did_change_state_ = false;
};

/// The whole team has fallen. A real second later the player is offered a way back.
class stage_fail_abstract : public battle_state {
public:
    /// Real seconds before the way back is offered.
    static constexpr double SHOW_POPUP_TIME = 1;

protected:
    /// By default the revival stone, while it can be used, and else the mode's own revival offer.
    virtual void offer_revival(stage_ingame_abstract* in_stage);
    /// Whether the wait is the mode's fail state, with the fail music and the buff dolls charged. The dungeon's only
    /// waits for the revival: its fail state comes after.
    virtual bool is_fail_state() const { return true; }
    /// Whether a fail state asks for the game mode's sync; the bridge's does not.
    virtual bool syncs_game_mode() const { return is_fail_state(); }
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
    once did_show_popup_;
};

/// Whether the revival stone may be offered in this run.
bool can_use_revival_stone();

} // namespace packbound::stages
