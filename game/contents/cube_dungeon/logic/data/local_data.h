#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/contents/cube_dungeon/logic/data/cube_dungeon_data.h"

namespace packbound::contents::cube_dungeon::logic::data {

/// The weekday dungeons' table. It is read when wanted: the stage and the help each make a reader of their own.
class local_data : public table_reader<cube_dungeon_data> {
public:
    local_data() : table_reader("dungeon_cube", answer::later, null_row::fail, lookup::linear) {}

    /// Null for a negative index, whatever the rows hold.
    const cube_dungeon_data* get_data_using_index(int in_index) const {
        return in_index < 0 ? nullptr : table_reader::get_data_using_index(in_index);
    }
};

} // namespace packbound::contents::cube_dungeon::logic::data
