/*
 * Holds the step tables of scripted tutorials and finds one by its type number.
 */
#include "game/tutorial/tutorial_script.h"

#include "game/tutorial/tutorial_enum.h"

namespace packbound::tutorial {
namespace {

using namespace tutorial_enum;

constexpr tutorial_step COMPLETE{.advance_ms = 0};

// A step's number is its place in this table, because set_step uses it as the index: step 1 asks
// for the title, step 4 for the UI. Inserting a row renumbers the ones after it.
constexpr tutorial_step INTRO[] = {
    {.mask = step_mask::cover, .advance_ms = 2000},
    {.mask = step_mask::cover, .request = STATE_INTRO_TITLE_SHOW},
    {.mask = step_mask::cover, .request = STATE_INTRO_CHARACTER_WALK},
    {.mask = step_mask::cover, .request = STATE_INTRO_TITLE_HIDE},
    {.request = STATE_INTRO_UI_SHOW, .advance_ms = 10},
    COMPLETE,
};

constexpr tutorial_script SCRIPTS[] = {
    {.type = TYPE_INTRO, .log_action = "intro", .steps = INTRO, .is_recorded_at_start = false},
};

} // namespace

const tutorial_script* find_script(int in_type) {
    for (const tutorial_script& script : SCRIPTS) {
        if (script.type == in_type) return &script;
    }
    return nullptr;
}

} // namespace packbound::tutorial
