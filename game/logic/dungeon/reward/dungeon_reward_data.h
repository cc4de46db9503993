#pragma once

#include "engine/runtime/json.h"

namespace packbound::logic::dungeon::reward {

/// One row of the dungeon reward table, to which the dungeons' rewards point. Read only, once loaded.
class dungeon_reward_data {
public:
    dungeon_reward_data(unsigned in_index, int in_reward_type, int in_reward_index, double in_reward_value)
        : index_(in_index), reward_type_(in_reward_type), reward_index_(in_reward_index),
          reward_value_(in_reward_value) {}

    /// Always true. An amount that the row lacks is not a number.
    bool load(const engine::json& in_row);

    unsigned index() const { return index_; }
    int reward_type() const { return reward_type_; }
    int reward_index() const { return reward_index_; }
    double reward_value() const { return reward_value_; }

private:
    unsigned index_;
    int reward_type_;
    int reward_index_;
    double reward_value_;
};

} // namespace packbound::logic::dungeon::reward
