#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/boss_room_states.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

// The dungeon's own states, in the order in which a run goes through them, each in the package of its phase.
namespace packbound::stages::dungeon {

/// Whether a state's owner is the dungeon's stage: the dungeon's states do nothing on any other.
bool is_dungeon_stage(stage_ingame_abstract* in_stage);

namespace state {
/// The dungeon's timed hand-over.
class state_bridge : public bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
};
} // namespace state

namespace state {
/// Nothing happens until somebody else changes the state. On another mode's stage it does nothing at all: the boss
/// dungeon passes through it between two runs.
class state_idle : public idle_state_abstract, public engine::singleton<state_idle> {
    void enter(stage_ingame_abstract* in_stage) override;
};
} // namespace state

namespace state::battle {
/// The breath's length, what follows it, then the time spent.
struct idle_wait_fields {
    double duration_ = 0;
    battle_step next_state_ = enter_idle;
    double total_time_ = 0;
};

/// The breath after an act and before the boss fight: the HUD's controls are off; the caller sets what follows, then
/// the time.
class state_idle_before_battle : public hand_over_of<idle_before_battle_base, idle_wait_fields>,
                                 public engine::singleton<state_idle_before_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    // Each frame steps the HUD, then counts its time.
    bool counts_time_before_step() const override { return false; }
    // The dungeon has no reward clouds: only the HUD moves.
    bool updates_clouds() const override { return false; }
};

/// Holds the team while a monster steps back or changes its mode.
class state_change_mode_ready : public change_mode_ready_of<clock_then_limit_fields>,
                                public engine::singleton<state_change_mode_ready> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    // Only the monsters and the bullets move.
    bool updates_clouds() const override { return false; }
};
} // namespace state::battle

// The entrance: intro_states.cpp.

namespace state::intro {
/// The team waits below the screen while the entrance picture hangs above it.
class state_intro : public timed_state, public engine::singleton<state_intro> {
public:
    static constexpr double DURATION = 1.5;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    double planned_length(stage_ingame_abstract* in_stage) const override;
    bool plans_length_before_clock() const override { return true; }
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The team walks up to its starting line.
class state_intro_run : public battle_state, public engine::singleton<state_intro_run> {
public:
    /// Units a real second.
    static constexpr double VEL = 750;
    /// Moves every pet up by the step; false without a pet.
    static bool move_pet(stage_ingame_abstract* in_stage, double in_step);

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double dest_y_ = 0;
    bool did_arrive_ = false;
    double speed_ = 0;
};

/// The scroll's speed and its change a second, then its length and the time spent.
struct run_gate_fields {
    double velocity_ = 0;
    double accel_ = 0;
    double duration_ = 0;
    double total_time_ = 0;
};

/// The entrance scrolls until the first gate stands before the team.
class state_intro_run_gate : public timed_fields_of<timed_state_base, run_gate_fields>,
                             public engine::singleton<state_intro_run_gate> {
public:
    static constexpr double DURATION = 2.5;
    static constexpr double MOVE_DISTANCE = 1350;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    double planned_length(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    // Each frame moves first, then counts its time.
    bool counts_time_before_step() const override { return false; }
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The dungeon's name.
class state_intro_title_show : public timed_state, public engine::singleton<state_intro_title_show> {
public:
    static constexpr double DURATION = 1.5;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    double planned_length(stage_ingame_abstract* in_stage) const override;
    bool plans_length_before_clock() const override { return true; }
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The dungeon's story note and boss deck drop once, and wait to be picked up.
class state_intro_item_take : public battle_state, public engine::singleton<state_intro_item_take> {
public:
    /// Where the story note and the boss deck lie.
    static constexpr position STORY_NOTE_POS{200, 400};
    static constexpr position BOSS_DECK_POS{460, 400};

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};
} // namespace state::intro

// Between the acts: walk_states.cpp.

namespace state {
/// The gate opens, the drops are gathered and the team is healed.
class state_gate_open : public battle_state, public engine::singleton<state_gate_open> {
public:
    /// The share of the maximum HP that the gate gives back.
    static constexpr double HEAL_RATIO = 0.2;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// A walk's way: how far it scrolls, its pace in units a game second, and how far it has come.
struct walk_fields {
    double distance_ = 0;
    double speed_ = 0;
    double moved_ = 0;
};

/// Away from the gate just passed; the HUD comes back.
class state_run_prev_act_gate_after : public battle_state,
                                      public engine::singleton<state_run_prev_act_gate_after>,
                                      private walk_fields {
public:
    /// The walking pace in units a real second.
    static constexpr double VEL = 400;

    /// The walking pace in game seconds, so that it is 400 units a real second.
    static double get_vel();
    /// Walks the living team to its marching places within the given real seconds; false without a controller, a
    /// hero or the pets.
    static bool reset_character(controller_abstract* in_controller, obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                double in_duration_min, double in_duration_max, bool in_need_reset);

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
};

/// On to the magic print of the next act, whose number shows.
class state_run_magic_print_before : public battle_state,
                                     public engine::singleton<state_run_magic_print_before>,
                                     private walk_fields {
public:
    /// How much further than half the screen the walk goes, and how far the print's foot then stands in the screen.
    static constexpr double EXTRA_DISTANCE = 400;
    static constexpr double MAGIC_PRINT_MARGIN = 80;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The next gate slows into place before the team.
class state_run_current_act_gate_before : public battle_state,
                                          public engine::singleton<state_run_current_act_gate_before> {
public:
    /// The run's real seconds, how far above the gateway starts, the scroll, and a walk home's shortest seconds.
    static constexpr double DURATION = 2;
    static constexpr double DISTANCE = 750;
    static constexpr double MOVE_DISTANCE = 450;
    static constexpr double DURATION_MIN = 1;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    /// The running speed, and its change a second.
    double velocity_ = 0;
    double accel_ = 0;
    /// The time spent in the state, and the run's length in stage time.
    double total_time_ = 0;
    double duration_ = 0;
};
} // namespace state

// The fights: battle_states.cpp.

namespace state::battle {
/// Makes one of the act's waves; the fifth act's boss comes first.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void begin_wave(stage_ingame_abstract* in_stage) override;
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
    // The team waits at the gate while the act's monsters load.
    double scroll_velocity() const override { return 0; }
    bool restarts_watchdog_on_enter() const override { return false; }
    bool makes_unloaded_wave_at_once() const override { return true; }
};

/// The act's monsters light up where they stand.
class state_monster_appear : public state_monster_stand_appear, public engine::singleton<state_monster_appear> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    // Each frame moves the monsters, then counts its time.
    bool counts_time_before_step() const override { return false; }
};

class state_battle : public state_battle_with_pets, public engine::singleton<state_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    // Only the campaign, the bridge and the duel send the summoned objects in anew.
    bool sends_in_field_objects() const override { return false; }
    // A dungeon run leaves the game mode kept in the settings as it was.
    bool marks_game_mode() const override { return false; }
    // The boss panel stays up, empty, once the boss has fallen; the HUD takes it down with itself on a wipe.
    bool hides_boss_panel_at_its_end() const override { return false; }
    // No reward clouds come by in a dungeon.
    bool calls_clouds() const override { return false; }
    void on_failed(stage_ingame_abstract* in_stage) override;
    bool start_next_group(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
};

/// The team has fallen: the revival stone, then rubies while fewer than two revivals were used, else the end.
class state_revival_wait : public stage_fail_abstract, public engine::singleton<state_revival_wait> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void offer_revival(stage_ingame_abstract* in_stage) override;
    bool is_fail_state() const override { return false; }
};
} // namespace state::battle

// The boss act, on the shared way into the boss's room: boss_states.cpp.

namespace state::boss_stage {
class state_init_boss_stage : public init_boss_stage_abstract, public engine::singleton<state_init_boss_stage> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_run_boss_stage : public run_boss_stage_abstract, public engine::singleton<state_run_boss_stage> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    bool shows_gateway_before_placing() const override { return true; }
    void set_off(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_enter_boss_stage : public enter_boss_stage_abstract, public engine::singleton<state_enter_boss_stage> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override;
    bool sets_boss_idle() const override { return true; }
};

class state_ready_battle_boss_stage : public ready_battle_boss_stage_abstract,
                                      public engine::singleton<state_ready_battle_boss_stage> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_monster_ready : public monster_ready_abstract, public engine::singleton<state_monster_ready> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    std::string boss_notice(stage_ingame_abstract* in_stage, const obj::unit::unit& in_boss) const override;
    idle_before_battle_base& breath() const override { return battle::state_idle_before_battle::getInstance(); }
    bool closes_gate_for_battle() const override { return true; }
};

/// The dungeon's own: the caller sets its time and what follows.
class state_boss_gate_open : public boss_gate_open_abstract, public engine::singleton<state_boss_gate_open> {
public:
    /// Back to the gate's own opening time, 1.5 s.
    bool reset_duration() {
        duration(1.5);
        return true;
    }

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
};

class state_boss_stage_clear : public boss_stage_clear_abstract, public engine::singleton<state_boss_stage_clear> {
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    void finish(stage_ingame_abstract* in_stage) override;
};
} // namespace state::boss_stage

// The end: end_states.cpp.

namespace state::result {
/// The dungeon is won: the drops are gathered and the team lines up.
class state_dungeon_clear : public timed_state, public engine::singleton<state_dungeon_clear> {
public:
    /// Game seconds until the result.
    static constexpr double DURATION = 2;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The run is lost: the field is emptied and the team walks back up.
class state_dungeon_fail : public timed_state, public engine::singleton<state_dungeon_fail> {
public:
    /// Game seconds until the result.
    static constexpr double DURATION = 2;

private:
    bool owns(stage_ingame_abstract* in_stage) const override { return is_dungeon_stage(in_stage); }
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// Pays the cleared acts and waits behind the result.
class state_result : public battle_state, public engine::singleton<state_result> {
    void enter(stage_ingame_abstract* in_stage) override;
};

/// The team walks off the top of the screen, and a new run of the same dungeon begins.
class state_go_to_next : public battle_state, public engine::singleton<state_go_to_next> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    bool has_arrived_ = false;
    /// Units a game second.
    double vel_ = 0;
    double dest_y_ = 0;
};
} // namespace state::result

// The dungeon's own code names its states by their short names.
using state::state_gate_open;
using state::state_idle;
using state::state_run_current_act_gate_before;
using state::state_run_magic_print_before;
using state::state_run_prev_act_gate_after;
using state::battle::state_battle;
using state::battle::state_change_mode_ready;
using state::battle::state_idle_before_battle;
using state::battle::state_make_monster;
using state::battle::state_monster_appear;
using state::battle::state_revival_wait;
using state::boss_stage::state_boss_gate_open;
using state::boss_stage::state_boss_stage_clear;
using state::boss_stage::state_enter_boss_stage;
using state::boss_stage::state_init_boss_stage;
using state::boss_stage::state_monster_ready;
using state::boss_stage::state_ready_battle_boss_stage;
using state::boss_stage::state_run_boss_stage;
using state::intro::state_intro;
using state::intro::state_intro_item_take;
using state::intro::state_intro_run;
using state::intro::state_intro_run_gate;
using state::intro::state_intro_title_show;
using state::result::state_dungeon_clear;
using state::result::state_dungeon_fail;
using state::result::state_go_to_next;
using state::result::state_result;

} // namespace packbound::stages::dungeon
