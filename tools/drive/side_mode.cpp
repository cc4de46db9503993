/*
 * Finds a side mode by name or game type in one constant table, has that row's maker build the
 * adapter, and drives a run through the adapter. Entering settles the game first and then calls
 * the adapter's enter, which returns once the run has begun. Playing is a polling loop: it tests
 * the caller's condition, reads a fresh game state, picks one action for it and lets the game run
 * for a glance. A fight chains the two and reads the result from the adapter after the loop.
 */
#include "tools/drive/side_mode.h"

#include "engine/runtime/clock.h"
#include "game/logic/game/game_enum.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/player.h"
#include "tools/drive/wayfinder.h"

#include <algorithm>
#include <stdexcept>

namespace packbound::drive {
namespace {

constexpr double LONGEST_RUN_SECONDS = 1800;
// Virtual time waits for the local server, so its answer is in long before.
constexpr double ANSWER_SECONDS = 1;

// One row a mode; a mode is built when its adapter answers.
constexpr side_mode_row SIDE_MODES[] = {
    {"dungeon", game_enum::GAME_TYPE_DUNGEON, true, make_dungeon_mode},
    {"boss_dungeon", game_enum::GAME_TYPE_BOSS_DUNGEON, false, make_boss_dungeon_mode},
    {"fire_mountain", game_enum::GAME_TYPE_FIRE_MOUNTAIN, false, make_fire_mountain_mode},
    {"cube_dungeon", game_enum::GAME_TYPE_CUBE_DUNGEON, true, make_cube_dungeon_mode},
    {"bridge", game_enum::GAME_TYPE_INFINITE_DUNGEON, false, make_bridge_mode},
    {"duel", game_enum::GAME_TYPE_PVP, false, make_duel_mode},
};

double now() { return engine::wall_clock_ms() / 1000; }

// The stat and notice popups do not count as cover: a list holding just those two, or an empty
// one, gives false, while one further id beside them gives true.
bool is_covered(const game_state& in_state) {
    return std::ranges::any_of(in_state.popups, [](unsigned in_id) {
        return in_id != popup_enums::POPUP_STAT && in_id != popup_enums::POPUP_NOTICE;
    });
}

} // namespace

const side_mode_row* find_side_mode(const std::string& in_name) {
    const auto row = std::ranges::find(SIDE_MODES, in_name, &side_mode_row::name);
    return row == std::end(SIDE_MODES) ? nullptr : row;
}

const side_mode_row* side_mode_of_game_type(int in_game_type) {
    const auto row = std::ranges::find(SIDE_MODES, in_game_type, &side_mode_row::game_type);
    return row == std::end(SIDE_MODES) ? nullptr : row;
}

std::unique_ptr<side_mode> enter_side_mode(driver& in_game, const std::string& in_name, int in_index) {
    const side_mode_row* row = find_side_mode(in_name);
    if (!row) throw std::runtime_error("there is no mode " + in_name);
    // Both failures are thrown before the game is touched, so an unknown or unbuilt mode leaves
    // the screen as it was.
    std::unique_ptr<side_mode> mode = row->make();
    if (!mode) throw std::runtime_error(in_name + " is not built yet");
    wayfinder(in_game).settle();
    mode->enter(in_game, in_index);
    return mode;
}

void look_in_at_entrance(driver& in_game, int in_tab) {
    popup_manager& popups = popup_manager::getInstance();
    popups.hide_all();
    popups.show(popup_enums::POPUP_DUNGEON_READY, dungeon_ready_arg{in_tab});
    wayfinder(in_game).await_popup(popup_enums::POPUP_DUNGEON_READY);
    // The popup being up does not mean the server has answered, so the game runs on before the
    // close.
    in_game.run(ANSWER_SECONDS);
    in_game.close(popup_enums::POPUP_DUNGEON_READY);
}

void play_side_mode_until(driver& in_game, side_mode& io_mode, const std::function<bool()>& in_done) {
    wayfinder way(in_game);
    const double start = now();
    while (!in_done()) {
        // Checked after the condition, so a run that ended during the last glance still counts. A
        // run begun at second 100 is given up once the clock passes 1900.
        if (now() > start + LONGEST_RUN_SECONDS) way.give_up("the run does not end");
        const game_state state = in_game.state();
        // A covered screen goes straight to clearing the way, without asking the mode to tend. An
        // uncovered one outside a fight is cleared only when tend found nothing to do. During
        // loading outside a fight the loop just waits.
        if (io_mode.is_fighting() && !is_covered(state))
            choose_auto_control(in_game, way);
        else if (!state.loading && (is_covered(state) || !io_mode.tend(in_game)))
            way.clear_the_way();
        in_game.run(wayfinder::GLANCE_SECONDS);
    }
}

side_run fight_side_mode(driver& in_game, const std::string& in_name, int in_index) {
    // The temporary pointer lives until the end of this full expression, so the adapter outlasts
    // the run it plays.
    return play_side_run(in_game, *enter_side_mode(in_game, in_name, in_index));
}

side_run play_side_run(driver& in_game, side_mode& io_mode) {
    const double start = now();
    play_side_mode_until(in_game, io_mode, [&] { return io_mode.has_ended(); });
    return {io_mode.has_won(), now() - start, io_mode.cleared(), io_mode.cleared_unit()};
}

} // namespace packbound::drive
