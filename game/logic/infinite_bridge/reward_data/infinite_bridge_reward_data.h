#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::infinite_bridge::reward_data {

/// A reward that a floor of the bridge can give; the ratio of `reward` is its share of one draw.
struct infinite_bridge_reward {
    // The grades of equipment rewards, whose index is an equipment type.
    static constexpr int GRADE_NONE = -1;
    static constexpr int GRADE_NORMAL = 0;
    static constexpr int GRADE_PREMIUM = 1;
    static constexpr int GRADE_B = 2;
    static constexpr int GRADE_A = 3;
    static constexpr int GRADE_B_51 = 4;
    static constexpr int GRADE_A_51 = 5;
    static constexpr int GRADE_PREMIUM_51 = 6;

    obj::reward_data reward;
    int grade = GRADE_NONE;
};

/// One row of the bridge's reward table: what the floors of one difficulty pay.
struct infinite_bridge_reward_data {
    unsigned index = 0;
    /// The gold of each coin.
    unsigned gold = 0;
    unsigned exp = 0;
    /// In the order in which a draw walks them.
    std::vector<infinite_bridge_reward> reward_vec;

    void load(const engine::json& in_row);
};

} // namespace packbound::logic::infinite_bridge::reward_data
