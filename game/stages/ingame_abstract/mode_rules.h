#pragma once

#include <cstdint>
#include <string>

#include "game/stages/ingame_abstract/battle_parts.h"

namespace packbound::stages {

class hand_over_state;
class stage_ingame_abstract;

/// A battle mode's own answers to the states that several modes share. A mode's stage derives from it to give its
/// own rules; a mode that does not plays by the campaign's.
class mode_rules {
public:
    /// How a wave's appearance is told.
    struct appearance_telling {
        /// The boss is named whichever way its wave appears, and not only when it walks in openly.
        bool names_boss_always = false;
        std::uint32_t boss_notice_color = 0xFFFFFF;
        /// A half-hidden wave startles the team, and the graves that open are counted aloud.
        bool is_talkative = true;
        /// What the bottom HUD's stage label reads as the wave walks in; left as it is when empty.
        std::string floor_label;
        /// A boss that walked in shows its life on the boss panel once the wave stands.
        bool shows_boss_panel = false;
        /// The monsters show their life as soon as they stand at their start line, before the appearance is rolled.
        bool shows_gauges_at_start_line = false;
    };

    virtual ~mode_rules() = default;

    virtual appearance_telling telling() const { return {}; }
    /// Whether a boss's change of form greys the HUD and leaves the skill or potion chosen before it for the fight
    /// that follows. Elsewhere the HUD stays as it was and the fight begins with nothing chosen.
    virtual bool holds_choice_through_change_of_form() const { return false; }
    /// Whether the idle state also stands the hero still at the normal frame rate and refreshes the speed. Elsewhere
    /// it only greys the HUD.
    virtual bool idle_stands_team_still() const { return false; }
    /// The way into the boss's room, read from the mode's layers; all null in the modes without one.
    virtual boss_room_pieces boss_pieces() const;
    /// Scrolls the ground down, in the modes where it moves; false where nothing moved.
    virtual bool update_bg(double /*in_move*/, bool /*in_need_make_new_item*/ = true) { return false; }
    /// Whether this wave may roll a hidden appearance; never before a boss unless a mode says otherwise.
    virtual bool may_monsters_hide(const game_data_abstract& in_run) const;
    /// Records that this run's monsters have hidden once; a mode that keeps no such mark does nothing.
    virtual void mark_special_appearance() {}
    /// The mode's own timed hand-over, for the shared states that wait before going on; null where none uses it.
    virtual hand_over_state* bridge_state() const { return nullptr; }
    /// Whether the fallen team waits for a revival: it is held as it fell, and a paid revival always revives. Every
    /// mode that offers a revival answers true then; by default that is its result-fail mode.
    virtual bool is_waiting_for_revival(const brain_abstract& in_brain) const;
    /// A mode whose run record needs more than the reset readies it here, once the battle's bar is hidden.
    virtual void prepare_run_data() {}
    /// The mode's HUD, for the shared states and controllers that drive what every HUD holds; null where the mode's
    /// HUD is of its own kind.
    virtual hud_layer* shared_hud() const { return nullptr; }
    /// What a visit's end lets go of first: by default the scene, then the brain with the controller, then the
    /// shared atlases.
    enum class release_order { scene_brain_atlases, brain_scene_atlases, scene_atlases_brain };
    virtual release_order visit_release_order() const { return release_order::scene_brain_atlases; }

    /// The rules of the mode whose stage this is.
    static mode_rules& of(stage_ingame_abstract* in_stage);
    static const mode_rules& of(const stage_ingame_abstract* in_stage);
};

/// What every side mode does before its first state: shows the field, resets the run and the team, and forgets the
/// last run's drops, revival items and stat popup. False while a run is already on its way in.
bool prepare_run(stage_ingame_abstract* in_stage);

} // namespace packbound::stages
