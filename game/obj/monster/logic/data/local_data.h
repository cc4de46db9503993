#pragma once

#include <optional>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/obj/monster/logic/data/monster_data.h"

namespace packbound::obj::monster::logic::data {

/// The monster table.
class local_data : public table_reader<monster_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("monster", answer::at_once, null_row::skip, lookup::linear) {}

    /// The bosses that the boss dungeon draws from, in table order; nothing while the table is empty.
    std::optional<std::vector<int>> get_boss_index_vec() const;
    int last_monster_index() const { return data().empty() ? -1 : data().back().index(); }
};

} // namespace packbound::obj::monster::logic::data

namespace packbound::obj {
using monster_table = monster::logic::data::local_data;
} // namespace packbound::obj
