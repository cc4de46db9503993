#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

// One run of a weekday dungeon: the title, the lobby, one wave, and the clear or the fall, each ending in the result.
// Each state acts only on the weekday dungeon's stage.
namespace packbound::stages::cube_dungeon::state {

/// Real seconds from the run's start to the bridge before the lobby, and from the clear or the fall to the result.
inline constexpr int TITLE_MS = 3500;
inline constexpr int ENDING_MS = 2000;
inline constexpr double TITLE_SECONDS = TITLE_MS / 1000.0;
inline constexpr double ENDING_SECONDS = ENDING_MS / 1000.0;

/// A timed hand-over: its caller sets how long, and what follows.
class state_bridge : public bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};

/// Nothing happens until somebody else changes the state.
class state_idle : public idle_state_abstract, public engine::singleton<state_idle> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};

namespace intro {

/// The party stands below its line while the dungeon's name fades in.
class state_intro_title_show : public real_fixed_state<TITLE_MS>, public engine::singleton<state_intro_title_show> {
public:
    /// The hero and the pets a little below their homes.
    static bool set_unit_pos(stage_ingame_abstract* in_stage);

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;

    once title_;
};

/// The lobby is up; the run waits for its start.
class state_intro : public battle_state, public engine::singleton<state_intro> {
    void enter(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

} // namespace intro

namespace battle {

/// Holds the team while a monster steps back or changes its mode.
class state_change_mode_ready : public change_mode_ready_of<clock_then_limit_fields>,
                                public engine::singleton<state_change_mode_ready> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // The vault has no reward clouds to move on: the hold moves only the monsters and the bullets.
    bool updates_clouds() const override { return false; }
};

/// Makes the dungeon's four monsters at its level.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
    // The vault's floor stands still while its monsters load.
    double scroll_velocity() const override { return 0; }
};

/// The monsters stand at their homes and light up.
class state_monster_appear : public state_monster_stand_appear, public engine::singleton<state_monster_appear> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // A frame moves the monsters before it counts its time.
    bool counts_time_before_step() const override { return false; }
};

class state_battle : public state_battle_with_pets, public engine::singleton<state_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // Only the campaign, the bridge and the duel send the summoned objects in anew.
    bool sends_in_field_objects() const override { return false; }
    // Only the campaign and the bridge mark the settings' game mode when they fight.
    bool marks_game_mode() const override { return false; }
    void on_failed(stage_ingame_abstract* in_stage) override;
    bool waits_for_enemy_objects() const override { return true; }
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
};

/// The party has fallen. A second later the revival stone, or a paid revival while fewer than two were made, is
/// offered; else the run is lost.
class state_revival_wait : public battle_state, public engine::singleton<state_revival_wait> {
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
    once offer_;
};

} // namespace battle

namespace result {

/// The drops are gathered and the party lines up.
class state_dungeon_clear : public real_fixed_state<ENDING_MS>, public engine::singleton<state_dungeon_clear> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The field is cleared and the party stands again, without its drops.
class state_dungeon_fail : public real_fixed_state<ENDING_MS>, public engine::singleton<state_dungeon_fail> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// Pays a cleared run and waits behind the result.
class state_result : public battle_state, public engine::singleton<state_result> {
    void enter(stage_ingame_abstract* in_stage) override;
};

} // namespace result

} // namespace packbound::stages::cube_dungeon::state
