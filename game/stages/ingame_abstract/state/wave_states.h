#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

// The life of a wave in any mode: made, walking in, perhaps hiding, fought, and the run to the next.
namespace packbound::stages {

/// Scrolls on while the wave loads; the controller ends it. A wave that never arrives is drawn again.
class state_make_monster_abstract : public battle_state {
public:
    /// Real seconds that a wave may take to load before it is made again without the loader, unless a mode says.
    static constexpr double DURATION = 10;

protected:
    /// Once a visit of the state, before the first reservation; a retry does not repeat it.
    virtual void begin_wave(stage_ingame_abstract* /*in_stage*/) {}
    /// Reserves the wave's monsters in the stage's list; false when the wave cannot be drawn, and nothing is then
    /// made or loaded for it. A retry is the redraw of a wave that never arrived: a broken table row is told once.
    virtual bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) = 0;
    /// How fast the ground scrolls on while the wave loads.
    virtual double scroll_velocity() const { return RUN_VEL; }
    /// Whether the scrolling ground makes new walls and shadows; not in a boss wave unless a mode keeps its own say.
    virtual bool makes_new_decorations(stage_ingame_abstract* in_stage) const;
    /// Whether the wait for the monsters is counted afresh at every visit; elsewhere only a retry starts it over.
    virtual bool restarts_watchdog_on_enter() const { return true; }
    /// Real seconds before a wave that has not loaded is drawn again.
    virtual double watchdog_seconds() const { return DURATION; }
    /// Whether a debug build writes a trace line when a wave is drawn again; only the campaign field does.
    virtual bool traces_retry() const { return false; }
    /// Whether a retry starts its count over before it lets go of the old wave rather than after.
    virtual bool restarts_count_before_retry() const { return true; }
    /// Whether a wave with nothing to load is made at once, without the loader; elsewhere it is left to the loader.
    virtual bool makes_unloaded_wave_at_once() const { return false; }
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }

    void enter(stage_ingame_abstract* in_stage) override;

private:
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// The monsters walk in from above: openly, or all or some of them under graves and stones.
class monster_appear_abstract : public timed_state {
public:
    static constexpr int APPEAR_TYPE_NORMAL = 0;
    static constexpr int APPEAR_TYPE_HIDE_USING_OBJ = 1;
    static constexpr int APPEAR_TYPE_SOME_HIDE_USING_OBJ = 2;

    /// How long that unit takes to walk home at the run's pace times the share; 3 seconds without one.
    static double calc_duration(const obj::unit::unit* in_unit, double in_offset = 1);

protected:
    /// Names a boss that leads an ordinary wave; false when there is none, and on another mode's stage. The field
    /// offers it to others; the other modes keep it to themselves.
    bool show_boss_appear_in_normal_stage(stage_ingame_abstract* in_stage);
    /// Enters the mode's own state in which the team creeps up on the graves.
    virtual void enter_hiding(stage_ingame_abstract* in_stage) = 0;

private:
    double begin(stage_ingame_abstract* in_stage) override;
    bool sets_length_in_begin() const override { return true; }
    /// A frame scrolls and moves the monsters before it counts its time.
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    bool counts_time_before_step() const override { return false; }
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
    void choose_appearance(stage_ingame_abstract* in_stage);

    double vel_ = 0;
    int appear_type_ = APPEAR_TYPE_NORMAL;
};

/// The wave already stands at its homes: the monsters light up, and the fight resumes.
class state_monster_stand_appear : public timed_state_base {
protected:
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;

private:
    /// How long the monsters stand lit before the fight.
    static constexpr double DURATION = 2;

    // The stand always lasts as long: only its timer is kept.
    double duration_field() const override { return DURATION; }
    void duration_field(double /*in_duration*/) override {}
    double& total_time_field() override { return total_time_; }
    double total_time_field() const override { return total_time_; }

    double total_time_ = 0;
};

/// A mode's walk in, whose hidden waves go on to that mode's creeping state.
template <class Hiding> class monster_appear_with : public monster_appear_abstract {
    void enter_hiding(stage_ingame_abstract* in_stage) override {
        in_stage->state_machine()->change_state(&engine::instance<Hiding>());
    }
};

/// The team creeps up on the graves until the player, or time, has opened them all.
class monster_hiding_abstract : public battle_state {
public:
    /// Seconds of creeping before the graves open by themselves.
    static constexpr double DURATION = 2;
    /// Units a second that the team creeps up.
    static constexpr double MOVE_VEL = 70;

    /// Goes on to the fight when nobody hides any more; false, and nothing done, on another mode's stage.
    bool check_next_state(stage_ingame_abstract* in_stage);

protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double total_time_ = 0;
};

/// The fight itself. The mode says what follows a defeat and a victory.
class state_battle_abstract : public battle_state {
protected:
    /// Whether the state acts on that stage; a mode's own state does nothing on another mode's stage.
    virtual bool owns(stage_ingame_abstract* /*in_stage*/) const { return true; }
    void enter(stage_ingame_abstract* in_stage) override;
    /// Enters the mode's own state after a defeat.
    virtual void on_failed(stage_ingame_abstract* in_stage) = 0;
    /// Makes the act's next group, if it has one, and answers whether it did. The summoned objects of both sides
    /// stay for that group.
    virtual bool start_next_group(stage_ingame_abstract* /*in_stage*/) { return false; }
    /// Whether an enemy's summoned object still standing keeps the fight going once the monsters are gone.
    virtual bool waits_for_enemy_objects() const { return false; }
    /// Whether the bullets and the summoned objects of both sides go the moment the last monster has gone; a mode
    /// that clears them later, as its end is told, answers false.
    virtual bool clears_field_when_cleared() const { return true; }
    /// What the mode marks as done while the summoned objects still stand, right after the bullets have gone.
    virtual void mark_wave_cleared(stage_ingame_abstract* /*in_stage*/) {}
    /// Counts the wave and hands over to the wait or state that follows. The field is already cleared of bullets and
    /// summoned objects, unless the mode clears them itself; the reward cloud flees and the touches are reset after.
    virtual void on_wave_cleared(stage_ingame_abstract* in_stage) = 0;
    /// What the player is told last, once the touches are reset: the word over the field, for one.
    virtual void tell_wave_cleared(stage_ingame_abstract* /*in_stage*/) {}
    /// Every frame in which the fight goes on.
    virtual void on_fighting(stage_ingame_abstract* /*in_stage*/) {}
    /// Whether a wipe or the wave's end hides the boss panel.
    virtual bool hides_boss_panel_at_its_end() const { return true; }
    /// Whether a wipe or the wave's end lets go of a skill or potion being aimed.
    virtual bool resets_touch_at_its_end() const { return true; }
    /// Whether entering the fight lets either side's summoned objects pick their targets anew and move.
    virtual bool sends_in_field_objects() const { return true; }
    /// The clock between two asks of the pets for their skills, kept in the mode's own fields. Where pets fight beside
    /// the hero they are sent in on entering and asked as it goes on; a mode without one fights without them.
    virtual double* pet_skill_clock() { return nullptr; }
    /// Whether the hero, the pets and the monsters show their hit-point gauges as each is sent in.
    virtual bool shows_hp_gauges() const { return false; }
    /// What the mode does on entering, once the fighters are sent in and the HUD is usable, before the touch resets.
    virtual void on_sent_in(stage_ingame_abstract* /*in_stage*/) {}
    /// Whether entering the fight ends any skill or potion choice left from before.
    virtual bool resets_touch_on_entry() const { return true; }
    /// What the mode does on entering once the touches are reset, before the clouds are asked.
    virtual void on_touch_reset(stage_ingame_abstract* /*in_stage*/) {}
    /// Whether entering the fight lets the reward clouds come by.
    virtual bool calls_clouds() const { return true; }
    /// Whether entering the fight stores the game type as the settings' game mode.
    virtual bool marks_game_mode() const { return true; }
    /// What the mode tells on entering, right after the speed refresh and before the fighters are sent in.
    virtual void on_speed_refreshed(stage_ingame_abstract* /*in_stage*/) {}

private:
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) final;
};

/// The clock of the pets' skills, the one field of a fight beside the pets.
struct pet_skill_clock_fields {
    double pet_skill_check_time_ = 0;
};

/// A fight that keeps its fields in the order of `Fields`.
template <class Fields> class state_battle_of : public state_battle_abstract, protected Fields {
protected:
    double* pet_skill_clock() override { return &this->pet_skill_check_time_; }
};

/// The fight of a mode whose pets fight beside the hero.
using state_battle_with_pets = state_battle_of<pet_skill_clock_fields>;

/// The team gathers the drops and runs on to the next wave. Each mode's run keeps its clock in its own fields.
class state_run_abstract : public timed_state_base {
public:
    /// The scroll's pace before the speed factor, and the run's length in battle seconds.
    static constexpr double VEL = RUN_VEL;
    static constexpr double DURATION = 3;

protected:
    /// The mode's HUD's minimap.
    virtual game_ui::minimap* minimap(stage_ingame_abstract* in_stage) const = 0;
    /// Whether the team's walk to its places is made pending after the clock starts from 0, rather than before.
    virtual bool clears_walk_after_clock() const { return false; }
    /// The scroll's speed, and whether the team has been sent to its places: each mode's run keeps them, in the
    /// order its own records give.
    virtual double& vel() = 0;
    virtual once& did_refresh_pos() = 0;

private:
    void reset_before_clock(stage_ingame_abstract* /*in_stage*/) override {
        if (!clears_walk_after_clock()) did_refresh_pos() = {};
    }
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// Has the drops gathered and moves the HUD's minimap's marker to the current wave.
void set_off_for_wave(stage_ingame_abstract* in_stage, game_ui::minimap* in_minimap);
/// Moves the minimap's marker to the current wave, where the HUD has a minimap.
void show_wave_on_minimap(stage_ingame_abstract* in_stage, game_ui::minimap* in_minimap);

} // namespace packbound::stages
