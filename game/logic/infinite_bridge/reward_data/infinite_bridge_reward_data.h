#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::infinite_bridge::reward_data {

/// What an equipment reward of the bridge carries as its attached record: the grade handed to the equipment maker,
/// its index being an equipment type.
class infinite_bridge_reward_grade : public engine::object {
public:
    explicit infinite_bridge_reward_grade(int in_grade) : grade_(in_grade) {}
    int grade() const { return grade_; }

private:
    int grade_;
};

/// One row of the bridge's reward table: what the floors of one difficulty pay.
struct infinite_bridge_reward_data {
    unsigned index = 0;
    /// The gold of each coin.
    unsigned gold = 0;
    unsigned exp = 0;
    /// In the order in which a draw walks them; each ratio is its share of one draw.
    std::vector<obj::reward_data> reward_vec;

    void load(const engine::json& in_row);
};

} // namespace packbound::logic::infinite_bridge::reward_data
