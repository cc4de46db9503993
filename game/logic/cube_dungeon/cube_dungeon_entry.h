#pragma once

#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::logic::cube_dungeon {

/// How an entry into a weekday dungeon is paid, tried in this order.
enum class entry_payment { free, keys, currency, none };

/// What entering would cost now: a free entry on the dungeon's day, else keys, else its price.
entry_payment entry_payment_for(const dungeon_special::data::dungeon_special_data& in_row);

/// Pays for an entry the first way that works, chooses the dungeon for the run and counts the play. False, with
/// nothing changed, when the player cannot pay; a shortage of gold or Starstones is told as usual.
bool enter(const dungeon_special::data::dungeon_special_data& in_row);

} // namespace packbound::logic::cube_dungeon
