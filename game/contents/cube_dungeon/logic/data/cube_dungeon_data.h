#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::contents::cube_dungeon::logic::data {

/// One weekday dungeon: its monsters, in slot order, and the level at which they all fight.
class cube_dungeon_data {
public:
    bool load(const engine::json& in_row);

    int index() const { return index_; }
    int monster_lv() const { return monster_lv_; }
    /// Empty slots are left out; the same monster may stand twice.
    const std::vector<int>& monster_index_vec() const { return monster_index_vec_; }

private:
    int index_ = -1;
    int monster_lv_ = 0;
    std::vector<int> monster_index_vec_;
};

} // namespace packbound::contents::cube_dungeon::logic::data
