#pragma once

#include <array>
#include <optional>

#include "engine/runtime/json.h"
#include "game/logic/boss_dungeon/boss_dungeon_enum.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::boss_dungeon::data {

/// One row of the boss dungeon's table: the run that follows `index` clears.
struct boss_dungeon_data {
    unsigned index = 0;
    int start_level = 0;
    int level_add = 0;
    int coin_value = 0;
    /// An act whose column is absent, 0 or below keeps its 1.
    std::array<int, boss_dungeon_enum::MAX_ACT> appear_counts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, boss_dungeon_enum::MAX_ACT> enemy_counts{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int boss_lv = 0;
    /// What the last act's boss pays.
    std::optional<obj::reward_data> reward_data;

    void load(const engine::json& in_row);
    // Acts count from 1. Both answer at least 1.
    /// How many times monsters appear in an act.
    int get_enmey_appear_count(int in_act) const;
    /// How many monsters come each time.
    int get_enmey_count(int in_act) const;
};

} // namespace packbound::logic::boss_dungeon::data
