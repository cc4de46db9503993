#pragma once

#include "engine/vexel/geometry.h"

namespace packbound {
struct act_result_arg;
}

namespace packbound::stages::boss_dungeon {

class act_stage;

/// What sets the boss dungeon and the fire mountain apart. Both walk ten acts over a bridge with the same stage,
/// states, controller and HUD; everything else of theirs is a row of this.
struct act_mode {
    int stage_id;
    int game_type;
    /// The mode's row of the special modes' table: its gifts, its price and its next run.
    int special_row;
    /// The mode's own atlas, with the act and title words, below "images/".
    const char* atlas;
    int lobby_popup;
    int result_popup;
    /// Opens the result popup with what the run paid.
    bool (*show_result)(const act_result_arg& in_arg);
    /// Tells how the run ended, with the acts cleared, the run's gold and its ruby.
    void (*end_run)(act_stage& in_stage, int in_clear_act, double in_gold, double in_ruby);
    /// Whether the intro also hands out the special row's story note.
    bool gives_story_note;
    /// Where the intro lays the gifted deck on the field, above the bottom of the screen.
    engine::point deck_gift_place;
    /// The row whose number the bottom bar writes before the act as each walk begins; null for no such text.
    int (*stage_row)(const act_stage& in_stage);
    /// Books a won run's clear, in the same turn as its payment; null where the mode keeps no clear.
    void (*record_clear)();
    /// Whether the boss panel follows every monster of an act rather than the boss alone.
    bool shows_every_monster;
    /// Whether the result ends the run with the controller as soon as the popup is open, rather than after the
    /// team has been stood down.
    bool ends_run_on_popup = false;
};

} // namespace packbound::stages::boss_dungeon
