/*
 * Brings the game to a point where the player can act, by small steps that depend on the state it
 * shows. clear_the_way reads the state, deals with the first obstacle in a fixed order and tells
 * whether there was one; settle repeats it until the way has stayed clear for a while. press and
 * await keep trying for a limited time, and running out of time ends in give_up, which throws with
 * the state at that moment.
 */
#include "tools/drive/wayfinder.h"

#include "engine/runtime/clock.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

#include "tools/drive/tutorial_lookup.h"
#include <stdexcept>

namespace packbound::drive {
namespace {

constexpr double PATIENCE_SECONDS = 15;
// One popup of a queue follows another within this time.
constexpr double QUIET_SECONDS = 1.2;
constexpr double LONGEST_DETOUR_SECONDS = 300;
constexpr engine::point BARE_GROUND{200, 480};

double now() { return engine::wall_clock_ms() / 1000; }

constexpr unsigned NO_POPUP = ~0u;

// The currency bar and the passing notices cover nothing.
unsigned top_popup(const game_state& in_state) {
    // Searched from the end, where the topmost popup stands: with the currency bar above a result,
    // the result is returned.
    const auto top = std::find_if(in_state.popups.rbegin(), in_state.popups.rend(), [](unsigned in_id) {
        return in_id != popup_enums::POPUP_STAT && in_id != popup_enums::POPUP_NOTICE;
    });
    return top == in_state.popups.rend() ? NO_POPUP : *top;
}

bool leaves_the_campaign(int in_tutorial) {
    return in_tutorial == tutorial::tutorial_enum::TYPE_DUNGEON ||
           in_tutorial == tutorial::tutorial_enum::TYPE_INFINITE_BRIDGE;
}

} // namespace

void wayfinder::settle() {
    // A clear way returns at once; the quiet time is waited for only after something was in the
    // way.
    if (!clear_the_way()) return;
    const double start = now();
    for (double busy = start; now() - busy < QUIET_SECONDS; game_.run(GLANCE_SECONDS)) {
        if (clear_the_way()) busy = now();
        // Measured from the start and not from the last step, so a popup that keeps coming back
        // ends here too.
        if (now() > start + LONGEST_DETOUR_SECONDS) give_up("there is no way on");
    }
}

bool wayfinder::clear_the_way() {
    const game_state state = game_.state();
    const unsigned top = top_popup(state);
    if (top == popup_enums::POPUP_STORY) {
        if (!game_.press("next")) game_.press("start");
    } else if (top == popup_enums::POPUP_COMMON || top == popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) {
        game_.press(lang_text(lang_enum::TXT_CONFIRM));
    } else if (top == popup_enums::POPUP_COMMON_CONFIRM) {
        game_.press("btn_close");
    } else if (leaves_the_campaign(state.tutorial)) {
        // Back and skip belong to one step: left to the next call, the confirm popup would be
        // closed by the branch above instead of answered.
        game_.back();
        await_popup(popup_enums::POPUP_COMMON_CONFIRM);
        press(lang_text(lang_enum::TXT_SKIP));
    } else if (state.tutorial != 0) {
        // A tutorial that awaits no touch yet still counts as in the way, so settle keeps waiting
        // for it.
        if (drive::tutorial_lookup::awaited_touch()) game_.touch_tutorial();
    } else if (top != NO_POPUP && top != popup_enums::POPUP_RESULT && top != popup_enums::POPUP_REVIVAL &&
               top != popup_enums::POPUP_INFINITE_BRIDGE_RESULT) {
        // The popup may close or a tutorial may start during the fade, so the state is read again
        // before back is pressed; the key could otherwise hit something else.
        game_.run(FADE_SECONDS);
        if (top_popup(game_.state()) == top && game_.state().tutorial == 0) game_.back();
    } else if (state.stage == stage_enum::ID_WORLD && !game_.find("menu/map")) {
        game_.tap(BARE_GROUND); // a member of the team is selected
    } else {
        // Loading, or a stage other than the world and the field, counts as in the way although
        // nothing is touched, which makes settle wait it out.
        return state.loading || (state.stage != stage_enum::ID_WORLD && state.stage != stage_enum::ID_FIELD);
    }
    return true;
}

void wayfinder::press(const std::string& in_text_or_name) {
    const double end = now() + PATIENCE_SECONDS;
    for (; !game_.press(in_text_or_name); game_.run(GLANCE_SECONDS))
        if (now() > end) give_up("nothing to press with " + in_text_or_name);
}

void wayfinder::await_popup(int in_id) {
    await([&] { return game_.state().shows(in_id); }, "popup " + std::to_string(in_id));
    game_.run(FADE_SECONDS);
}

void wayfinder::await(const std::function<bool()>& in_condition, const std::string& in_what) {
    if (!game_.run_until(in_condition, PATIENCE_SECONDS)) give_up("waited in vain for " + in_what);
}

void wayfinder::give_up(const std::string& in_reason) const {
    const game_state state = game_.state();
    throw std::runtime_error(in_reason + " on " + state.describe() + ", with " + std::to_string(state.cleared) +
                             " cleared on difficulty " + std::to_string(state.difficulty));
}

} // namespace packbound::drive
