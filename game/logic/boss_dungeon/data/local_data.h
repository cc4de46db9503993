#pragma once

#include <algorithm>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/boss_dungeon/data/boss_dungeon_data.h"

namespace packbound::logic::boss_dungeon::data {

/// The runs of the boss dungeon, one for each clear count.
class local_data : public table_reader<boss_dungeon_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("boss_dungeon", answer::at_once, null_row::skip, lookup::linear) {}

    int last_index() const { return std::max(total_size() - 1, 0); }
    int total_size() const { return static_cast<int>(data().size()); }
};

} // namespace packbound::logic::boss_dungeon::data
