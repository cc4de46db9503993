#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/contents/cube_dungeon/logic/data/cube_dungeon_data.h"

namespace packbound::contents::cube_dungeon::logic::data {

/// The weekday dungeons' table. It is read when wanted: the stage and the help each make a reader of their own.
class local_data : public table_reader<cube_dungeon_data> {
public:
    local_data() : table_reader("dungeon_cube", answer::later, null_row::skip, lookup::linear) {}
};

} // namespace packbound::contents::cube_dungeon::logic::data
