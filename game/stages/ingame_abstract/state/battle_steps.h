#pragma once

#include "engine/runtime/event.h"
#include "game/logic/util/position.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

// The small steps from which the states of every battle mode are put together.
namespace packbound::stages {

/// How fast the team runs, in units a second.
inline constexpr double RUN_VEL = 400;

/// The factor of the player's speed setting.
double speed_factor();
/// The seconds of this frame, whatever the game speed.
double real_elapsed_time();
/// Sends an event game-wide.
void announce(const engine::event<>& in_event);

/// Sets the team's animation rate and has the hero walk, or stand.
void start_walking(stage_ingame_abstract* in_stage, double in_fps);
void stand_still(stage_ingame_abstract* in_stage);
/// Ends every buff and fury once the fallen pets are back, so the team stands plain behind the result.
void settle_team_for_result(stage_ingame_abstract* in_stage);
/// Moves the hero and the pets down the screen; a negative step moves them up.
void move_team(stage_ingame_abstract* in_stage, double in_step);
/// One step of the team up to its running rows; false once the hero is there.
bool step_to_run_line(stage_ingame_abstract* in_stage, double in_step);
/// Shifts the team so that the hero stands on the start line below the screen.
void set_unit_pos(stage_ingame_abstract* in_stage);
/// Walks the team to its homes, which takes at least a second.
void walk_team_home(stage_ingame_abstract* in_stage, double in_duration_max, double in_speed_factor = 1);
/// Scrolls the ground and the tombs on it.
void scroll_ground(stage_ingame_abstract* in_stage, double in_step, bool in_need_make_new_item);

/// A scroll that covers a distance in a given time while it slows to an end speed.
class approach {
public:
    approach() = default;
    approach(double in_distance, double in_duration, double in_end_velocity) : total_distance_(in_distance) {
        plan(in_distance, in_duration, in_end_velocity, velocity_, accel_);
    }

    /// The start speed and its change a second that cover the distance in that time and end at that speed.
    static void plan(double in_distance, double in_duration, double in_end_velocity, double& out_velocity,
                     double& out_accel);
    /// One frame: the speed changes first, then the scroll moves by it, never backwards. Answers the step.
    static double step(double& io_velocity, double in_accel, double& io_moved, double in_elapsed_time);

    /// Answers this frame's step.
    double advance(double in_elapsed_time) { return step(velocity_, accel_, total_move_, in_elapsed_time); }
    double velocity() const { return velocity_; }
    double moved() const { return total_move_; }
    double remain_distance() const { return total_distance_ - total_move_; }

private:
    // The speed, and its change per second.
    double velocity_ = 0;
    double accel_ = 0;
    double total_distance_ = 0;
    double total_move_ = 0;
};

/// Answers true once, the first time that its condition holds.
class once {
public:
    bool when(bool in_condition) { return in_condition && !std::exchange(is_spent_, true); }

private:
    bool is_spent_ = false;
};

/// A state that lasts a set time of battle, or of the real clock. Each state keeps its length and its time spent
/// wherever its fields put them, through `timed_fields_of`.
class timed_state_base : public battle_state {
public:
    void enter(stage_ingame_abstract* in_stage) final {
        if (!owns(in_stage)) return;
        const double planned = planned_length(in_stage);
        const bool is_planned = planned >= 0;
        if (is_planned && plans_length_before_clock()) duration_field(planned);
        reset_before_clock(in_stage);
        total_time_field() = 0;
        if (is_planned && !plans_length_before_clock()) duration_field(planned);
        const double from_begin = begin(in_stage);
        if (!is_planned && !sets_length_in_begin()) duration_field(from_begin);
    }
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) final;

protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
    /// Answers how long the state lasts.
    virtual double begin(stage_ingame_abstract* in_stage) = 0;
    virtual void step(stage_ingame_abstract* /*in_stage*/, double /*in_elapsed_time*/) {}
    /// The time is up: enters the next state.
    virtual void finish(stage_ingame_abstract* in_stage) = 0;
    /// The time spent in the state so far.
    double total_time() const { return total_time_field(); }
    /// Whether the state counts the real clock, whatever the game speed, rather than the battle's.
    virtual bool counts_real_time() const { return false; }
    /// Whether a frame counts its time before the state's step; a state that steps first counts it after.
    virtual bool counts_time_before_step() const { return true; }
    /// Whether the state's step counts the frame's time itself, with `count_time`, at its own point of the step.
    virtual bool counts_time_in_step() const { return false; }
    /// Counts a frame's time of the state's clock; only for a state that counts it in its step.
    void count_time(double in_elapsed_time) { total_time_field() += in_elapsed_time; }
    /// For a state that sets its length before the rest of its entry; `begin` still answers it.
    void duration(double in_duration) { duration_field(in_duration); }
    /// The length the state runs for.
    double duration() const { return duration_field(); }
    /// A length that the state knows before the rest of its entry, set around the clock's start as the next says;
    /// what `begin` answers is then not used. None, below 0, by default.
    virtual double planned_length(stage_ingame_abstract* /*in_stage*/) const { return -1; }
    /// Whether the planned length is set before the clock starts from 0, rather than after.
    virtual bool plans_length_before_clock() const { return false; }
    /// Whether `begin` sets the length itself, at its own point of the entry, and it is not set again after.
    virtual bool sets_length_in_begin() const { return false; }
    /// What the state clears on entering before its clock starts from 0.
    virtual void reset_before_clock(stage_ingame_abstract* /*in_stage*/) {}

    /// The state's length and its time spent, wherever the state keeps them; a state of a fixed length keeps none.
    virtual double duration_field() const = 0;
    virtual void duration_field(double in_duration) = 0;
    virtual double& total_time_field() = 0;
    virtual double total_time_field() const = 0;
};

/// Gives a timed state the length and the time spent of its fields.
template <class Base, class Fields> class timed_fields_of : public Base, protected Fields {
protected:
    double duration_field() const override { return this->duration_; }
    void duration_field(double in_duration) override { this->duration_ = in_duration; }
    double& total_time_field() override { return this->total_time_; }
    double total_time_field() const override { return this->total_time_; }
};

/// The length, then the time spent: the order most timed states keep them in.
struct timed_fields {
    double duration_ = 0;
    double total_time_ = 0;
};

class timed_state : public timed_fields_of<timed_state_base, timed_fields> {};

/// A state that lasts a set time of the real clock, whatever the game speed.
class real_timed_state : public timed_state {
protected:
    bool counts_real_time() const override { return true; }
};

/// A state that always lasts `Milliseconds` of battle time: it keeps only its time spent.
template <int Milliseconds> class fixed_state : public timed_state_base {
private:
    double duration_field() const override { return Milliseconds / 1000.0; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double total_time_ = 0;
};

/// The same on the real clock, whatever the game speed.
template <int Milliseconds> class real_fixed_state : public fixed_state<Milliseconds> {
protected:
    bool counts_real_time() const override { return true; }
};

} // namespace packbound::stages
