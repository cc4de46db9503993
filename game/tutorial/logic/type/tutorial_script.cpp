/*
 * Holds the steps of each tutorial as constant tables and finds a tutorial's table by its type
 * number. The running step number, counted from 0, is the index into the table, so the order of
 * the entries is the order of play. A find entry has to be followed directly by a pointing entry,
 * because the screen's answer moves the count on by one and brings the rectangle for that next
 * step only. An entry without advance_ms stays until a touch or a screen moves on.
 */
#include "game/tutorial/logic/type/tutorial_script.h"

#include "game/tutorial/logic/tutorial_enum.h"
#include "game/tutorial/logic/type/type_abstract.h"
#include "lang_enum.h"

namespace packbound::tutorial {
namespace {

/// Shows the guide's words until the player touches anywhere.
constexpr tutorial_step say(int in_text) { return {.mask = step_mask::touch, .message = in_text}; }
/// Asks the screens for a control; the answer shows the next step, which points at it.
constexpr tutorial_step find(int in_state) { return {.message = tutorial_step::HIDE_MESSAGE, .request = in_state}; }

// Needs the rectangle passed to next_step; without one no hole is cut. The message is kept as it
// was: hidden after a find, still showing after a request that came with words.
constexpr tutorial_step POINT{.mask = step_mask::hole};
constexpr tutorial_step POINT_WITHOUT_CIRCLE{.mask = step_mask::hole_arrow};
// Both wait until a screen goes on.
constexpr tutorial_step WAIT_OPEN{};
// Blocks touches while a screen moves or loads, so the player cannot disturb the change before the
// next control is in place.
constexpr tutorial_step WAIT_COVERED{.mask = step_mask::cover};
// The delay of 10 ms sends the next step through the manager's timer, so it is not shown from
// inside the call that shows this one.
constexpr tutorial_step BEGIN{.advance_ms = 10};
// Zero is not WAIT (-1): next_step runs at once, counts past the last entry and thereby ends the
// tutorial.
constexpr tutorial_step COMPLETE{.advance_ms = 0};

// Plays without words: the cover stays for 2000 ms, then three requests each wait for a screen to
// go on. The fifth entry lifts the cover and moves on by itself after 10 ms.
constexpr tutorial_step INTRO[] = {
    {.mask = step_mask::cover, .advance_ms = 2000},
    {.mask = step_mask::cover,
     .message = tutorial_step::HIDE_MESSAGE,
     .request = tutorial_enum::STATE_INTRO_TITLE_SHOW},
    {.mask = step_mask::cover,
     .message = tutorial_step::HIDE_MESSAGE,
     .request = tutorial_enum::STATE_INTRO_CHARACTER_WALK},
    {.mask = step_mask::cover,
     .message = tutorial_step::HIDE_MESSAGE,
     .request = tutorial_enum::STATE_INTRO_TITLE_HIDE},
    {.message = tutorial_step::HIDE_MESSAGE, .request = tutorial_enum::STATE_INTRO_UI_SHOW, .advance_ms = 10},
    COMPLETE,
};

// clang-format off
constexpr tutorial_step DECK_TAKE[] = {
    say(lang_enum::TUTO_DECK_TAKE1),
    find(tutorial_enum::STATE_DETAIL_BTN_FIND), POINT_WITHOUT_CIRCLE,
    say(lang_enum::TUTO_DECK_TAKE2),
    COMPLETE,
};

// A touch on step 0 leads to step 1, which hides the words and sends the request; the answer shows
// step 2 with its hole. Using that control then brings the words of step 3.
constexpr tutorial_step CARD_TAKE[] = {
    say(lang_enum::TUTO_CARD_TAKE1),
    find(tutorial_enum::STATE_EQUIP_BTN_FIND), POINT,
    say(lang_enum::TUTO_CARD_TAKE2),
    find(tutorial_enum::STATE_REWARD_BTN_FIND), POINT,
    COMPLETE,
};

// Using the arrow at step 5 leads to the wait at step 6, so a screen has to advance once more,
// after the slide, to reach the words at step 7. The accessory pairs from step 8 on have no words
// between them, so using one control directly requests the next.
constexpr tutorial_step PET_TAKE[] = {
    say(lang_enum::TUTO_PET_TAKE1),
    find(tutorial_enum::STATE_INVENTORY_BTN_FIND), POINT,
    say(lang_enum::TUTO_PET_TAKE2),
    find(tutorial_enum::STATE_INVENTORY_ARROW_FIND), POINT,
    WAIT_COVERED, // the carousel slides to the pet
    say(lang_enum::TUTO_PET_TAKE3),
    find(tutorial_enum::STATE_PET_ACCESSORY_BTN_FIND), POINT,
    find(tutorial_enum::STATE_PET_ACCESSORY_FIND), POINT,
    find(tutorial_enum::STATE_PET_EQUIP_BTN_FIND), POINT_WITHOUT_CIRCLE,
    say(lang_enum::TUTO_PET_TAKE4),
    COMPLETE,
};

// No wait is needed between a control and the words after it: using the control shows them
// straight away.
constexpr tutorial_step EQUIPMENT_TAKE[] = {
    say(lang_enum::TUTO_EQUIPMENT_TAKE1),
    find(tutorial_enum::STATE_INVENTORY_BTN_FIND), POINT,
    say(lang_enum::TUTO_EQUIPMENT_TAKE2),
    find(tutorial_enum::STATE_EQUIPMENT_BTN_FIND), POINT,
    say(lang_enum::TUTO_EQUIPMENT_TAKE3),
    COMPLETE,
};

// Step 0 already reports and records the start, but nothing more happens until a screen advances
// it.
constexpr tutorial_step MAP_SELECT[] = {
    WAIT_OPEN, // the fail screen's opening
    say(lang_enum::TUTO_MAP_SELECT1),
    find(tutorial_enum::STATE_WORLD_BTN_FIND), POINT,
    WAIT_COVERED, // the way to the hub
    find(tutorial_enum::STATE_MAP_BTN_FIND), POINT,
    say(lang_enum::TUTO_MAP_SELECT2),
    COMPLETE,
};

// The two waits in a row take two separate advances: using the button leads to step 4, which
// leaves the story open to touches, the next advance to the covered step 5, and a third to the
// request at step 6.
constexpr tutorial_step LEVEL_SELECT[] = {
    BEGIN,
    say(lang_enum::TUTO_LV_SELECT1),
    find(tutorial_enum::STATE_WORLD_BTN_FIND), POINT,
    WAIT_OPEN,    // the closing story
    WAIT_COVERED, // the way to the hub
    find(tutorial_enum::STATE_MAP_BTN_FIND), POINT,
    WAIT_COVERED, // the map opens
    find(tutorial_enum::STATE_LEVEL_SELECT_BTN_FIND), POINT,
    say(lang_enum::TUTO_LV_SELECT2),
    COMPLETE,
};

// Between the two messages the box never hides, so the first touch only swaps the words. Using the
// last control completes the tutorial, with no closing words.
constexpr tutorial_step DUNGEON[] = {
    BEGIN,
    say(lang_enum::TUTO_DUNGEON1),
    find(tutorial_enum::STATE_WORLD_BTN_FIND), POINT,
    WAIT_COVERED, // the way to the hub
    find(tutorial_enum::STATE_DUNGEON_BTN_FIND), POINT,
    WAIT_COVERED, // the entrance opens
    say(lang_enum::TUTO_DUNGEON2),
    say(lang_enum::TUTO_DUNGEON3),
    find(tutorial_enum::STATE_DUNGEON_ENTER_BTN_FIND), POINT,
    COMPLETE,
};

// Steps 0 to 7 take the same route as DUNGEON and send the same requests, so a change to how
// screens answer those affects both tutorials.
constexpr tutorial_step INFINITE_BRIDGE[] = {
    BEGIN,
    say(lang_enum::TUTO_IB1),
    find(tutorial_enum::STATE_WORLD_BTN_FIND), POINT,
    WAIT_COVERED, // the way to the hub
    find(tutorial_enum::STATE_DUNGEON_BTN_FIND), POINT,
    WAIT_COVERED, // the entrance opens
    say(lang_enum::TUTO_IB2),
    find(tutorial_enum::STATE_INFINITE_BRIDGE_TAB_FIND), POINT,
    say(lang_enum::TUTO_IB3),
    COMPLETE,
};

// The requests carry words instead of hiding them, and POINT keeps the message, so the words stay
// up beside the hole.
constexpr tutorial_step PET_CHANGE[] = {
    say(lang_enum::TUTO_PET_CHANGE1),
    {.message = lang_enum::TUTO_PET_CHANGE2, .request = tutorial_enum::STATE_PET_CHANGE_SRC_FIND}, POINT,
    {.mask = step_mask::cover, .message = lang_enum::TUTO_PET_CHANGE3, .request = tutorial_enum::STATE_PET_CHANGE_ARROW_FIND}, POINT,
    say(lang_enum::TUTO_PET_CHANGE4),
    COMPLETE,
};
// clang-format on

// Each step class names exactly the steps of its table.
static_assert(std::size(INTRO) == type_intro::STEP_END);
// STEP_END also bounds is_playing, which decides which step is the last: with 5 entries, step 4
// reports completion and a count of 5 ends the tutorial. Only the lengths are compared, so after
// reordering a table its enum has to be matched by hand.
static_assert(std::size(DECK_TAKE) == type_deck_take::STEP_END);
static_assert(std::size(CARD_TAKE) == type_card_take::STEP_END);
static_assert(std::size(PET_TAKE) == type_pet_take::STEP_END);
static_assert(std::size(EQUIPMENT_TAKE) == type_equipment_take::STEP_END);
static_assert(std::size(MAP_SELECT) == type_map_select::STEP_END);
static_assert(std::size(LEVEL_SELECT) == type_level_select::STEP_END);
static_assert(std::size(DUNGEON) == type_dungeon::STEP_END);
static_assert(std::size(PET_CHANGE) == type_pet_change::STEP_END);
static_assert(std::size(INFINITE_BRIDGE) == type_infinite_bridge::STEP_END);

// Each type may appear once, as the search stops at the first match. The intro alone is not
// recorded at its first step, so closing the application midway does not count it as done.
constexpr tutorial_script SCRIPTS[] = {
    {.type = tutorial_enum::TYPE_INTRO, .log_action = "intro", .steps = INTRO, .is_recorded_at_start = false},
    {.type = tutorial_enum::TYPE_DECK_TAKE, .log_action = "tuto-deck take", .steps = DECK_TAKE},
    {.type = tutorial_enum::TYPE_CARD_TAKE, .log_action = "tuto-card take", .steps = CARD_TAKE},
    {.type = tutorial_enum::TYPE_PET_TAKE, .log_action = "tuto-pet take", .steps = PET_TAKE},
    {.type = tutorial_enum::TYPE_EQUIPMENT_TAKE, .log_action = "tuto-equipment take", .steps = EQUIPMENT_TAKE},
    {.type = tutorial_enum::TYPE_MAP_SELECT, .log_action = "tuto-map select", .steps = MAP_SELECT},
    {.type = tutorial_enum::TYPE_LEVEL_SELECT, .log_action = "tuto-level select", .steps = LEVEL_SELECT},
    {.type = tutorial_enum::TYPE_DUNGEON, .log_action = "tuto-dungeon", .steps = DUNGEON},
    {.type = tutorial_enum::TYPE_PET_CHANGE, .log_action = "tuto_pet_change", .steps = PET_CHANGE},
    {.type = tutorial_enum::TYPE_INFINITE_BRIDGE, .log_action = "tuto-infinite bridge", .steps = INFINITE_BRIDGE},
};

} // namespace

// Searches the few entries in turn. The result points into a constant table that lives as long as
// the program, so callers may keep it and must not free it.
const tutorial_script* find_script(int in_type) {
    for (const tutorial_script& script : SCRIPTS) {
        if (script.type == in_type) return &script;
    }
    // The manager's start relies on this null to refuse a type without steps.
    return nullptr;
}

} // namespace packbound::tutorial
