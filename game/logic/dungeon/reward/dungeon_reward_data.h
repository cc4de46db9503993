#pragma once

#include "engine/runtime/json.h"

namespace packbound::logic::dungeon::reward {

/// One row of the dungeon reward table, to which the dungeons' rewards point.
struct dungeon_reward_data {
    int index = -1;
    int reward_type = -1;
    int reward_index = -1;
    double reward_value = -1;

    /// Always true. An amount that the row lacks is not a number.
    bool load(const engine::json& in_row);
};

} // namespace packbound::logic::dungeon::reward
