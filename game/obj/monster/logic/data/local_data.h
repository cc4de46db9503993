#pragma once

#include <optional>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/obj/monster/logic/data/monster_data.h"

namespace packbound::obj {

/// The monster table.
class monster_table : public table_reader<monster_data>, public engine::singleton<monster_table> {
public:
    monster_table() : table_reader("monster") {}

    /// The bosses that the boss dungeon draws from, in table order; nothing while the table is empty.
    std::optional<std::vector<int>> get_boss_index_vec() const;
    int last_monster_index() const { return data().empty() ? -1 : data().back().index; }
};

} // namespace packbound::obj
