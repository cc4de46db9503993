#pragma once

#include <functional>
#include <memory>
#include <string>

namespace packbound::drive {

class driver;

// What the automatic player needs of a side mode to play one run of it. Each mode has one, in tools/drive/modes/.
class side_mode {
public:
    virtual ~side_mode() = default;

    // From the hub, through the mode's own screens and paying as they pay. Throws std::runtime_error with the game's
    // reason where it refuses; returns once the run has begun.
    virtual void enter(driver& in_game, int in_index) = 0;
    // The team fights, so that the automatic control has something to do.
    virtual bool is_fighting() const = 0;
    // The run is over and its result, or its offer of a revival, waits for the player.
    virtual bool has_ended() const = 0;
    virtual bool has_won() const = 0;
    // The acts or floors cleared in this run.
    virtual int cleared() const = 0;
    // How the run counts what it cleared in the answer: "acts" or "floors".
    virtual const char* cleared_unit() const { return "acts"; }
    // Does what the run waits for a player to do outside the fight, such as picking up a drop; false for nothing.
    virtual bool tend(driver& /*in_game*/) { return false; }
    // The act under way, for the driver's state; 0 outside a run.
    virtual int act() const { return 0; }
};

// One row of the driver's table of side modes.
struct side_mode_row {
    const char* name;
    int game_type;
    // Whether `mode NAME INDEX` takes an index, such as which dungeon.
    bool takes_index;
    // Null while the mode is not built yet.
    std::unique_ptr<side_mode> (*make)();
};

// The row of that name, or of that game type; null for none.
const side_mode_row* find_side_mode(const std::string& in_name);
const side_mode_row* side_mode_of_game_type(int in_game_type);

// The run that `fight MODE [INDEX]` answers with.
struct side_run {
    bool won = false;
    double seconds = 0;
    int cleared = 0;
    const char* cleared_unit = "acts";
};

// `mode`: enters the mode; throws where it is unknown, not built yet or refused.
std::unique_ptr<side_mode> enter_side_mode(driver& in_game, const std::string& in_name, int in_index);
// Plays the run entered as `fight` does, until the condition holds; throws where the run goes on too long.
void play_side_mode_until(driver& in_game, side_mode& io_mode, const std::function<bool()>& in_done);
// `fight`: enters the mode and lets the automatic player fight that one run to its end.
side_run fight_side_mode(driver& in_game, const std::string& in_name, int in_index);
// Lets the automatic player play a run that has begun, however it was entered, to its end.
side_run play_side_run(driver& in_game, side_mode& io_mode);

// Opens the dungeon entrance on that tab, as the hub's button and the bridge's way back open it, so that it asks the
// server for the free entries it shows there; waits for the answer and closes it again. A mode's way in calls it
// before it pays, so that it pays with a free entry where one is left.
void look_in_at_entrance(driver& in_game, int in_tab);

// The modes' own adapters, one file each in tools/drive/modes/. Each answers null while its mode is not built.
std::unique_ptr<side_mode> make_dungeon_mode();
std::unique_ptr<side_mode> make_boss_dungeon_mode();
std::unique_ptr<side_mode> make_fire_mountain_mode();
std::unique_ptr<side_mode> make_cube_dungeon_mode();
std::unique_ptr<side_mode> make_bridge_mode();
std::unique_ptr<side_mode> make_duel_mode();
// Enters a duel against the test opponent (kind 0 a mirror match, 1 only the opponent armed, 2 only the player) and
// waits in its lobby, before the fight begins.
void open_duel_lobby(driver& in_game, int in_kind);

} // namespace packbound::drive
