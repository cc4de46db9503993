#pragma once

#include <functional>

#include "game/logic/dungeon/data/dungeon_data.h"

#include <string>

/// How a dungeon mode is paid for and entered. Every mode pays with exactly one of, in this order, a free entry of
/// its own source, its row's keys, or its row's price in gold or ruby.
namespace packbound::logic::dungeon::dungeon_entry {

/// What pays an entry.
enum class payment { free, keys, gold, ruby, none };

/// Where a mode's free entries come from: the dungeons' free count, or the special modes' shared tokens.
struct free_source {
    int (*count)();
    /// Spends one at once and tells the server; false when none is left.
    bool (*use)();
};

/// The counts on the game server that say whether an entry is free.
struct server_counts {
    /// False until the server has told them, and again once the game goes offline.
    bool (*is_known)();
    /// Asks the server for them; the answer makes them known.
    void (*ask)();
};

/// Whether an entry must wait before it pays: the server can tell its counts and has not yet. Offline there is no
/// server to tell them, and an entry pays as the counts stand.
bool must_wait(const server_counts& in_counts);

/// One way into a side mode, from the confirmation that pays for it.
struct entry_kind {
    free_source free;
    server_counts counts;
    /// The reasons that the spending is recorded under.
    const char* key_reason;
    const char* cost_reason;
    /// The game type under which an entry of this row paid for without its run stays paid for the mode's next one;
    /// -1 keeps no such credit.
    int (*credit_type)(const data::dungeon_entry_data& in_row);
};

/// The five-act dungeons, which share the server's free count.
extern const entry_kind DUNGEON;
/// The boss dungeon and the fire mountain, which share the server's tokens.
extern const entry_kind SPECIAL;

/// What would pay for the next entry of this row; `none` for a price in no known currency.
payment payment_of(const entry_kind& in_kind, const data::dungeon_entry_data& in_row);
/// Pays in that order, unless an entry paid for before never got its run. A shortage of gold or ruby shows its own
/// message; false then, and nothing is spent.
bool pay(const entry_kind& in_kind, const data::dungeon_entry_data& in_row, const std::string& in_action);

/// The server's report and game type of a special row: the boss dungeon, the fire mountain, or another.
struct special_route {
    int row;
    const char* action;
    /// -1 leaves the game type as it is.
    int game_type;
};
const special_route& route_of_special(int in_row);

/// Pays for a dungeon and sets out for it: from the hub the team walks out, in the dungeon the next run begins.
/// `in_leave` runs once the entry is paid, before the ready popup goes and the team sets out (the asking popup
/// closes there).
bool enter_dungeon(const data::dungeon_data& in_row, const std::function<void()>& in_leave = {});
/// The same for a special row.
bool enter_special(const data::dungeon_entry_data& in_row, const std::function<void()>& in_leave = {});

} // namespace packbound::logic::dungeon::dungeon_entry
