#pragma once

#include "engine/runtime/singleton.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

// One duel: the opponent is found and made, both stand, the lobby waits, they step closer, count down, fight, and
// the result is counted unless the match was free. Each state acts only on the duel's own stage.
namespace packbound::stages::pvp_hero::state {

/// The fixed lengths of the timed states, in milliseconds.
inline constexpr int APPEAR_MS = 1000;
inline constexpr int TITLE_SHOW_MS = 2500;
inline constexpr int READY_MS = 3000;
inline constexpr int RESULT_READY_MS = 3000;

/// A timed hand-over: its caller sets how long, and what follows.
class state_bridge : public bridge_state_abstract, public engine::singleton<state_bridge> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};

namespace battle {

/// Asks for an opponent, or takes the one reserved for a free match, and waits for it.
class state_find_match : public battle_state, public engine::singleton<state_find_match> {
    void enter(stage_ingame_abstract* in_stage) override;
};

/// Builds the opponent from its loadout.
class state_make_monster : public state_make_monster_abstract, public engine::singleton<state_make_monster> {
public:
    /// Real seconds before an opponent that has not loaded is made again.
    static constexpr double DURATION = 10;

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    bool reserve_wave(stage_ingame_abstract* in_stage, bool in_is_retry) override;
    double watchdog_seconds() const override { return DURATION; }
    bool restarts_count_before_retry() const override { return false; }
    /// A loadout that reserved nothing is handed to the list at once, which then makes nothing.
    bool makes_unloaded_wave_at_once() const override { return true; }
    // The arena stands still while the opponent comes.
    double scroll_velocity() const override { return 0; }
};

} // namespace battle

namespace intro {

/// The two stand face to face: the hero below, the opponent above.
class state_intro_appear : public real_fixed_state<APPEAR_MS>, public engine::singleton<state_intro_appear> {
public:
    static constexpr double DURATION = APPEAR_MS / 1000.0;

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_intro_title_show : public fixed_state<TITLE_SHOW_MS>, public engine::singleton<state_intro_title_show> {
public:
    static constexpr double DURATION = TITLE_SHOW_MS / 1000.0;
    static constexpr double TITLE_SHOW_DELAY = 1;

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;

    once title_;
};

/// The lobby is up; the duel waits for its start.
class state_intro : public battle_state, public engine::singleton<state_intro> {
    void enter(stage_ingame_abstract* in_stage) override;
};

} // namespace intro

namespace battle {

/// Both step towards each other.
class state_move_for_battle : public battle_state, public engine::singleton<state_move_for_battle> {
public:
    static constexpr double DEST_Y_DISTANCE = 150;

private:
    void enter(stage_ingame_abstract* in_stage) override;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void exit(stage_ingame_abstract* in_stage) override;

    double hero_dest_y_ = 0;
    double enemy_dest_y_ = 0;
};

/// Three, two, one.
class state_ready : public real_fixed_state<READY_MS>, public engine::singleton<state_ready> {
public:
    static constexpr double DURATION = READY_MS / 1000.0;

private:
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void step(stage_ingame_abstract* in_stage, double in_elapsed_time) override;
    void finish(stage_ingame_abstract* in_stage) override;
    void exit(stage_ingame_abstract* in_stage) override;
};

/// The fight, until one side falls; a frame in which both fall is a loss. The hero duels alone, so it keeps no clock
/// for pets.
class state_battle : public state_battle_abstract, public engine::singleton<state_battle> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    // A duel leaves the settings' game mode as it was.
    bool marks_game_mode() const override { return false; }
    // The skill rows only come alive as the fight begins, so there is no choice to end.
    bool resets_touch_on_entry() const override { return false; }
    // Nor one to end when the duel is decided.
    bool resets_touch_at_its_end() const override { return false; }
    void on_speed_refreshed(stage_ingame_abstract* in_stage) override;
    // Both skill rows wake as the duellists are sent in.
    void on_sent_in(stage_ingame_abstract* in_stage) override;
    void on_failed(stage_ingame_abstract* in_stage) override;
    // The win clears the field as it is told.
    bool clears_field_when_cleared() const override { return false; }
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
};

/// Holds the duellists while a monster steps back or changes its mode.
class state_change_mode_ready : public change_mode_ready_abstract, public engine::singleton<state_change_mode_ready> {
    bool owns(stage_ingame_abstract* in_stage) const override;
};

} // namespace battle

namespace result {

/// The win or the loss stands for a while, and is counted unless the match was free.
class state_win : public real_fixed_state<RESULT_READY_MS>, public engine::singleton<state_win> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

class state_lose : public real_fixed_state<RESULT_READY_MS>, public engine::singleton<state_lose> {
    bool owns(stage_ingame_abstract* in_stage) const override;
    double begin(stage_ingame_abstract* in_stage) override;
    void finish(stage_ingame_abstract* in_stage) override;
};

/// The pause popup offers the next duel or the way home.
class state_result : public battle_state, public engine::singleton<state_result> {
    void enter(stage_ingame_abstract* in_stage) override;
};

} // namespace result

/// Nothing happens until somebody else changes the state; only the hero's skills are put out of reach.
class state_idle : public battle_state, public engine::singleton<state_idle> {
    void enter(stage_ingame_abstract* in_stage) override;
};

} // namespace packbound::stages::pvp_hero::state
