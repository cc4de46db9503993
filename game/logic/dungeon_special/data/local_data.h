#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::logic::dungeon_special::data {

/// The boss dungeon, the bridge, the fire mountain and the cube dungeons, as the entry screen offers them.
class local_data : public table_reader<dungeon_special_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("dungeon_special", answer::at_once, null_row::fail, lookup::linear) {}
};

} // namespace packbound::logic::dungeon_special::data
