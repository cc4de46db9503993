#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/unit/data/unit_index_lv_data.h"

namespace packbound::logic::stage_data::data {

/// One row of a campaign table: what a stage brings and pays. Fixed once read.
class stage_data {
public:
    /// False for null, which leaves the empty row.
    bool load(const engine::json& in_row);

    int stage() const { return stage_; }
    int exp() const { return exp_; }
    /// The gold of each coin that drops.
    int coin_value() const { return coin_value_; }
    /// The pool from which the waves are drawn.
    const std::vector<obj::unit_index_lv_data>& enemy_data() const { return enemy_data_; }
    const std::optional<obj::unit_index_lv_data>& boss_data() const { return boss_data_; }
    /// The stage's row of the stage reward table.
    int reward_index() const { return reward_index_; }
    /// The monsters of a wave, counting from 1 (the boss among those of the last); 0 for any other.
    int get_enemy_count(int in_wave) const {
        const auto found = enemy_counts_.find(in_wave);
        return found == enemy_counts_.end() ? 0 : found->second;
    }

private:
    int stage_ = 0;
    int exp_ = 0;
    int coin_value_ = 0;
    /// By wave number, only the waves that bring one monster or more.
    std::map<int, int> enemy_counts_;
    std::vector<obj::unit_index_lv_data> enemy_data_;
    std::optional<obj::unit_index_lv_data> boss_data_;
    int reward_index_ = -1;
};

} // namespace packbound::logic::stage_data::data
