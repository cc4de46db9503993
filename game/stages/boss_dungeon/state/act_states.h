#pragma once

#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"

// The states of a ten-act run, which the boss dungeon and the fire mountain each make their own. `Mode` names the
// mode's own states (`Mode::state_intro` and so on, its bridge and idle state among them) and finds its stage
// (`Mode::owner`, null for any other stage); a state acts only on that stage.
namespace packbound::stages::boss_dungeon {
class act_stage;
} // namespace packbound::stages::boss_dungeon

namespace packbound::stages::boss_dungeon::act {

/// A state that acts only on the stage of its mode, which `Mode::owner` finds.
template <class Mode> class act_state : public battle_state {
    void enter(stage_ingame_abstract* in_stage) final;
    void execute(stage_ingame_abstract* in_stage, double in_elapsed_time) final;
    void exit(stage_ingame_abstract* in_stage) final;

protected:
    virtual void enter(act_stage& /*in_stage*/) {}
    virtual void execute(act_stage& /*in_stage*/, double /*in_elapsed_time*/) {}
    virtual void exit(act_stage& /*in_stage*/) {}
};

/// The first state of every run: the team takes its places and the mode's title shows.
template <class Mode> class state_intro_title_show : public act_state<Mode> {
public:
    /// Game seconds until the hand-over, and until the title fades in.
    static constexpr double DURATION = 3.5;
    static constexpr double TITLE_SHOW_DELAY = 2;

    /// Lines the reserve pets up along the bottom; false without any.
    static bool set_sub_pet_pos(obj::pet_list* in_pets);

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;
    void exit(act_stage& in_stage) override;

    double total_time_ = 0;
    bool did_show_title_ = false;
};

/// Lays the mode's gifts on the field and waits until the player has picked them up.
template <class Mode> class state_intro_item_take : public act_state<Mode> {
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;
};

/// The lobby is open; the controller leaves this on its start.
template <class Mode> class state_intro : public act_state<Mode> {
    void enter(act_stage& in_stage) override;
    void exit(act_stage& in_stage) override;
};

/// The team walks over the bridge to the next act, until the bridge says that its section has ended.
template <class Mode> class state_move_bridge : public act_state<Mode> {
public:
    static constexpr double VEL = 500;
    /// Sends the living hero and team pets to their walking places.
    static bool reset_character(act_stage& in_stage, double in_min, double in_max, bool in_need_reset);

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double vel_ = 0;
};

/// Makes one group of the current act. A group that does not arrive within ten real seconds is drawn again.
template <class Mode> class state_make_monster : public state_make_monster_abstract {
    bool owns(stage_ingame_abstract* in_stage) const override { return Mode::owner(in_stage) != nullptr; }
    void enter(stage_ingame_abstract* in_stage) override;
    bool restarts_watchdog_on_enter() const override { return Mode::CLEARS_WATCHDOG_ON_ENTER; }
    double scroll_velocity() const override { return 0; }
    // A group with nothing to load is made at once rather than left to the watchdog.
    bool makes_unloaded_wave_at_once() const override { return true; }
};

/// Puts the act's group into the boss panel and shows it: every monster where the mode's panel follows them all,
/// else its boss alone. False without a panel, a group or a boss to show.
bool show_boss_info(act_stage& in_stage);

/// An act's first group comes down with the bridge into its places.
template <class Mode> class state_go_to_battle : public act_state<Mode> {
public:
    static constexpr double DISTANCE = 740;
    static constexpr double VEL = 500;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;
    void exit(act_stage& in_stage) override;

    double vel_ = 0;
    double total_distance_ = 0;
};

/// A later group of an act shows up where it stands, with a dark flash.
template <class Mode> class state_monster_appear : public act_state<Mode> {
public:
    /// Game seconds that the group stands glowing before the fight goes on.
    static constexpr double DURATION = 2;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;
    void exit(act_stage& in_stage) override;

    double total_time_ = 0;
};

/// The fight. A dead group is followed by the act's next group, or by the act's clear.
template <class Mode> class state_battle : public state_battle_with_pets {
    bool owns(stage_ingame_abstract* in_stage) const override { return Mode::owner(in_stage) != nullptr; }
    // Only the campaign's and the bridge's fights mark the settings' game mode.
    bool marks_game_mode() const override { return false; }
    bool sends_in_field_objects() const override { return false; }
    bool shows_hp_gauges() const override { return true; }
    void on_sent_in(stage_ingame_abstract* in_stage) override;
    void on_failed(stage_ingame_abstract* in_stage) override;
    bool start_next_group(stage_ingame_abstract* in_stage) override;
    void on_wave_cleared(stage_ingame_abstract* in_stage) override;
    void tell_wave_cleared(stage_ingame_abstract* in_stage) override;
    bool hides_boss_panel_at_its_end() const override { return false; }
    bool calls_clouds() const override { return false; }
};

/// Between two acts: the drops are gathered and the living team is healed.
template <class Mode> class state_act_clear : public act_state<Mode> {
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;
};

/// The team has fallen: a second later a revival is offered, while there is one to offer.
template <class Mode> class state_revival_wait : public act_state<Mode> {
public:
    /// Real seconds from the fall to the first offer.
    static constexpr double SHOW_POPUP_TIME = 1;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
    bool did_show_popup_ = false;
};

/// The tenth act is cleared.
template <class Mode> class state_boss_stage_clear : public act_state<Mode> {
public:
    static constexpr double DURATION = 0.3;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// The run is won: everybody rises and gathers for the result.
template <class Mode> class state_dungeon_clear : public act_state<Mode> {
public:
    static constexpr double DURATION = 2;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// The run is lost: the field is cleared and the team walks in for the result.
template <class Mode> class state_dungeon_fail : public act_state<Mode> {
public:
    static constexpr double DURATION = 2;

private:
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double total_time_ = 0;
};

/// Pays the cleared acts, records a won run at once, and opens the result.
template <class Mode> class state_result : public act_state<Mode> { void enter(act_stage& in_stage) override; };

/// The team walks off the top of the screen; then the next run starts.
template <class Mode> class state_go_to_next : public act_state<Mode> {
    void enter(act_stage& in_stage) override;
    void execute(act_stage& in_stage, double in_elapsed_time) override;

    double hero_dest_y_ = 0;
    bool did_arrive_ = false;
    /// Units a game second, whatever the speed setting.
    double vel_ = 500;
};

} // namespace packbound::stages::boss_dungeon::act
