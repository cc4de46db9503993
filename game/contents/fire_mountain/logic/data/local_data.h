#pragma once

#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/contents/fire_mountain/logic/data/fire_mountain_data.h"

namespace packbound::contents::fire_mountain::logic::data {

/// The fire mountain's table, read anew whenever its stage is built; one reader for each visit.
class local_data : public table_reader<fire_mountain_data> {
public:
    /// Every record of the array is one row, a null one too.
    local_data() : table_reader(embed_data_name::fire_mountain, answer::later, null_row::keep) {}

    /// The row that the mode plays, or null.
    const fire_mountain_data* data() const { return get_data_at(0); }
};

} // namespace packbound::contents::fire_mountain::logic::data
