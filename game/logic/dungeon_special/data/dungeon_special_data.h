#pragma once

#include "engine/runtime/json.h"
#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::logic::dungeon_special::data {

/// One row of the special modes' table, by dungeon_special_enum::INDEX_*. Read only, once loaded.
class dungeon_special_data final : public dungeon::data::entry_fields<dungeon_special_data> {
public:
    /// Always true. A price that the row lacks is not a number.
    bool load(const engine::json& in_row);

private:
    friend class dungeon::data::entry_fields<dungeon_special_data>;

    dungeon::data::entry_head head_;
    dungeon::data::entry_price price_;
    int boss_deck_index_ = -1;
};

} // namespace packbound::logic::dungeon_special::data
