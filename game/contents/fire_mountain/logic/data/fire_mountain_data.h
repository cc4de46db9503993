#pragma once

#include <array>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::contents::fire_mountain::logic::data {

/// The fire mountain's one row: how many monsters each act brings and at what level, a coin's worth, the boss, its
/// card, and the rewards that each act may roll.
struct fire_mountain_data {
    static constexpr int MAX_ACT = 10;
    static constexpr int REWARD_ROWS = 6;

    int start_level = 0;
    int level_add = 0;
    int coin_value = 0;
    int boss_lv = -1;
    int boss_card_index = -1;
    std::vector<packbound::logic::dungeon::data::dungeon_reward_ratio_data> reward_vec;

    /// Always true.
    bool load(const engine::json& in_row);
    // Acts count from 1; both answer at least 1, and 1 for any other number.
    int get_enmey_appear_count(int in_act) const;
    int get_enmey_count(int in_act) const;

private:
    std::array<int, MAX_ACT> enemy_counts_{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, MAX_ACT> appear_counts_{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

} // namespace packbound::contents::fire_mountain::logic::data
