#pragma once

#include <map>
#include <vector>

#include "engine/runtime/json.h"
#include "game/contents/fire_mountain/logic/fire_mountain_enum.h"
#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::contents::fire_mountain::logic::data {

/// The fire mountain's one row: how many monsters each act brings and at what level, a coin's worth, the boss, its
/// card, and the rewards that each act may roll. Read only, once loaded.
class fire_mountain_data {
public:
    /// Always true.
    bool load(const engine::json& in_row);
    // Acts count from 1; both answer at least 1, and 1 for any other number.
    int get_enmey_appear_count(int in_act) const;
    int get_enmey_count(int in_act) const;

    int start_level() const { return start_level_; }
    int level_add() const { return level_add_; }
    int coin_value() const { return coin_value_; }
    int boss_lv() const { return boss_lv_; }
    int boss_card_index() const { return boss_card_index_; }
    const std::vector<packbound::logic::dungeon::data::dungeon_reward_ratio_data>& reward_vec() const {
        return reward_vec_;
    }

private:
    int start_level_ = 0;
    int level_add_ = 0;
    int coin_value_ = 0;
    int boss_lv_ = -1;
    int boss_card_index_ = -1;
    // Act (1 to 10) to its count; empty until loaded.
    std::map<int, int> enemy_count_dic_;
    std::map<int, int> enemy_appear_count_dic_;
    std::vector<packbound::logic::dungeon::data::dungeon_reward_ratio_data> reward_vec_;
};

} // namespace packbound::contents::fire_mountain::logic::data
