#pragma once

#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::logic::cube_dungeon {

/// How an entry into a weekday dungeon is paid, tried in this order.
enum class entry_payment { free, keys, currency, none };

/// The free count and the weekday, which the server tells.
extern const dungeon::dungeon_entry::server_counts COUNTS;

/// A free entry into that dungeon needs its day and a free count, as the screens test both.
bool is_free_entry(int in_index);

/// Whether an entry into this dungeon was paid for and its run never began.
bool holds_credit(const dungeon_special::data::dungeon_special_data& in_row);

/// What entering would cost now: a free entry on the dungeon's day or one paid for before, else keys, else its price.
entry_payment entry_payment_for(const dungeon_special::data::dungeon_special_data& in_row);

/// How `enter` went.
enum class entry_result { refused, paid, owed };

/// Pays for an entry the first way that works and chooses the dungeon for the run; an entry paid for before and
/// never played goes in for nothing (`owed`). The payment is kept as owed until `settle_entry`. Refused, with nothing
/// changed, when the player cannot pay; a shortage of gold or Starstones is told as usual.
entry_result enter(const dungeon_special::data::dungeon_special_data& in_row);
/// Counts a paid entry's play, once the entry's screens are closed; an owed entry was counted when it was paid.
void count_play(const dungeon_special::data::dungeon_special_data& in_row, entry_result in_result);

/// The run of that dungeon has begun, so its entry is spent.
void settle_entry(int in_index);

} // namespace packbound::logic::cube_dungeon
