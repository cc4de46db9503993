// The driver's way into the side modes, by their own entrances.

#include "tools/drive/side_modes.h"

#include "engine/runtime/clock.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/cube_dungeon/cube_dungeon_connect_manager.h"
#include "game/logic/cube_dungeon/cube_dungeon_entry.h"
#include "game/logic/cube_dungeon/cube_dungeon_enum.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/wayfinder.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

using namespace popup_enums;
namespace cube_enum = logic::cube_dungeon::cube_dungeon_enum;

constexpr double ANSWER_SECONDS = 1;
constexpr double ARRIVAL_SECONDS = 30;
constexpr double LONGEST_RUN_SECONDS = 600;

double now() { return engine::wall_clock_ms() / 1000; }

// Throws on every call, which is why callers use what they have just checked without a return in
// between.
void refuse(const std::string& in_reason) { throw std::runtime_error(in_reason); }

int current_stage() { return stage_manager::getInstance().current_stage_id(); }

// Null when the current stage is of another type, so callers must test it before use.
stages::cube_dungeon::stage_cube_dungeon* cube_stage() {
    return dynamic_cast<stages::cube_dungeon::stage_cube_dungeon*>(stage_manager::getInstance().current_stage());
}

// Cost type 0 is paid in gold; any other value is reported as Starstones.
const char* shortage_of(const logic::dungeon_special::data::dungeon_special_data& in_row) {
    return in_row.cost_type == 0 ? "too little gold" : "too few Starstones";
}

// Works through the entrance in a fixed order: check the place and the row, refresh the free
// entries, check the payment, confirm, then wait for the lobby. Each refusal throws, so a normal
// return means the lobby has opened.
void enter_cube_dungeon(driver& in_game, int in_index) {
    if (current_stage() != stage_enum::ID_WORLD) refuse("not in the hub");
    const auto* const row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        cube_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_index));
    // The row must be known to exist before the lock check and the payment check, which
    // dereferences it.
    if (!row) refuse("there is no cube dungeon " + std::to_string(in_index));
    if (logic::dungeon_special::dungeon_special_manager::getInstance().is_locked(row)) refuse("that dungeon is locked");
    // The dungeon entrance asks the server for today's entries as it opens.
    popup_manager::getInstance().hide_all();
    // The payment check below relies on the free entries, so the refresh is sent first and given a
    // second to be answered.
    logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    in_game.run(ANSWER_SECONDS);
    if (logic::cube_dungeon::entry_payment_for(*row) == logic::cube_dungeon::entry_payment::none)
        refuse("nothing pays for the entry");

    popup_manager::getInstance().show(POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {row});
    wayfinder way(in_game);
    way.await_popup(POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    way.press(lang_text(lang_enum::TXT_CONFIRM));
    in_game.run(wayfinder::GLANCE_SECONDS);
    // A confirmation still open a glance after the press is read as a failed payment. It is closed
    // before the throw, so that it does not stay over the hub.
    if (in_game.state().shows(POPUP_CUBE_DUNGEON_ENTER_CONFIRM)) {
        in_game.close(POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
        refuse(shortage_of(*row));
    }
    if (!in_game.run_until([] { return popup_manager::getInstance().is_show(POPUP_CUBE_DUNGEON_LOBBY); },
                           ARRIVAL_SECONDS))
        refuse("the dungeon's lobby did not open");
    // The lobby counts as shown before its fade is over; the extra wait lets a following press on
    // the start button meet a settled screen.
    in_game.run(wayfinder::FADE_SECONDS);
}

engine::json fight_cube_dungeon(driver& in_game, int in_index) {
    enter_cube_dungeon(in_game, in_index);
    wayfinder way(in_game);
    way.press("start_btn");
    const double start = now();
    // The state is read anew after each glance, and the result popup alone ends the loop normally.
    // Closing a revival offer declines it, and the loop then goes on until the result appears.
    for (game_state state = in_game.state(); !state.shows(POPUP_CUBE_DUNGEON_RESULT); state = in_game.state()) {
        if (now() > start + LONGEST_RUN_SECONDS) way.give_up("the run does not end");
        if (state.shows(POPUP_REVIVAL_STONE_USE_CONFIRM) || state.shows(POPUP_DUNGEON_REVIVAL_CONFIRM))
            in_game.press("btn_close");
        in_game.run(wayfinder::GLANCE_SECONDS);
    }
    // Read while the result popup is still up. If the cube dungeon is no longer the current stage,
    // the run counts as not won.
    const bool won = cube_stage() && cube_stage()->run().did_clear();
    return engine::json::object({{"won", won}, {"seconds", now() - start}});
}

} // namespace

void enter_side_mode(driver& in_game, const std::string& in_name, int in_index) {
    if (in_name == "cube_dungeon") return enter_cube_dungeon(in_game, in_index);
    refuse("there is no mode " + in_name);
}

engine::json fight_side_mode(driver& in_game, const std::string& in_name, int in_index) {
    if (in_name == "cube_dungeon") return fight_cube_dungeon(in_game, in_index);
    refuse("there is no mode " + in_name);
    // Not reached, since refuse throws; it gives the function a value on its last path.
    return {};
}

} // namespace packbound::drive
