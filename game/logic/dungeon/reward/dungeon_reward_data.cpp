/*
 * Fills a reward row from the short keys of its JSON object.
 */
#include "game/logic/dungeon/reward/dungeon_reward_data.h"

#include <limits>

namespace packbound::logic::dungeon::reward {

bool dungeon_reward_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    reward_type_ = in_row["r_t"].as_int();
    reward_index_ = in_row["r_i"].as_int();
    // NaN fails ordered comparisons, so a test such as value > 0 is false for a missing amount.
    reward_value_ = in_row["r_v"].as_number(std::numeric_limits<double>::quiet_NaN());
    return true;
}

} // namespace packbound::logic::dungeon::reward
