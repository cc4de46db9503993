#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::contents::cube_dungeon::logic::data {

/// One weekday dungeon: its monsters, in slot order, and the level at which they all fight.
struct cube_dungeon_data {
    int index = -1;
    int monster_lv = 0;
    /// Empty slots are left out; the same monster may stand twice.
    std::vector<int> monster_index_vec;

    void load(const engine::json& in_row);
};

} // namespace packbound::contents::cube_dungeon::logic::data
