#pragma once

#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::logic::dungeon_special::data {

/// One row of the special modes' table, by dungeon_special_enum::INDEX_*.
class dungeon_special_data : public dungeon::data::dungeon_entry_data {};

} // namespace packbound::logic::dungeon_special::data
