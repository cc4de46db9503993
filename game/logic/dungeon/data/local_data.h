#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::logic::dungeon::data {

/// The five-act dungeons. Every element is a row: a null one ends the reading as a failure.
class local_data : public table_reader<dungeon_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("dungeon", answer::at_once, null_row::fail, lookup::linear) {}
};

} // namespace packbound::logic::dungeon::data
