#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::stage_reward {

/// One row of the stage reward table: what a stage can give besides its coins. Fixed once read.
class stage_reward_data {
public:
    /// False for an absent row.
    bool load(const engine::json& in_row);

    /// -1 until read.
    int index() const { return index_; }
    /// The candidates with their chances, the sure ones first.
    const std::vector<obj::reward_data>& reward_data() const { return reward_data_; }
    /// The first matching candidate, or null. Goods match on their type alone.
    const obj::reward_data* get_reward_data_using_type(int in_type, int in_index) const;
    bool is_include_reward(int in_type, int in_index) const { return get_reward_data_using_type(in_type, in_index); }

private:
    int index_ = -1;
    std::vector<obj::reward_data> reward_data_;
};

/// The first reward of a list that is the given one, or null. Goods match on their type alone.
const obj::reward_data* find_reward(const std::vector<obj::reward_data>& in_rewards, int in_type, int in_index);

} // namespace packbound::logic::stage_reward
