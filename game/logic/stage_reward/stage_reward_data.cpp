/*
 * Turns one row of the reward table into a list of candidates and searches such lists. load()
 * passes six fixed groups of fields through one filter, then sorts what is left; it appends to the
 * list, so it is meant to run once for each object.
 */
#include "game/logic/stage_reward/stage_reward_data.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::logic::stage_reward {

const obj::reward_data* find_reward(const std::vector<obj::reward_data>& in_rewards, int in_type, int in_index) {
    for (const obj::reward_data& reward : in_rewards)
        if (reward.type() == in_type && (obj::reward_manager::is_goods_type(in_type) || reward.index() == in_index))
            return &reward;
    return nullptr;
}

bool stage_reward_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index_ = in_row["i"].as_int();
    const auto whole = [&in_row](const char* in_key) { return in_row[in_key].as_int(-1); };
    const auto offer = [&](int in_type, int in_index, int in_value, const char* in_ratio_key) {
        const double ratio = in_row[in_ratio_key].as_number();
        // An absent whole number is read as -1 and fails here, so one missing field leaves out the
        // entire offer. Index 0 is valid; the gold box uses it.
        if (in_type >= 0 && in_index >= 0 && in_value >= 0 && ratio > 0)
            reward_data_.push_back({in_type, in_index, static_cast<double>(in_value), ratio});
    };
    offer(whole("r1_t"), whole("r1_i"), whole("r1_v"), "r1_r");
    offer(whole("r2_t"), whole("r2_i"), whole("r2_v"), "r2_r");
    offer(obj::reward_enum::TYPE_CARD, whole("r_c1_i"), 1, "r_c1_r");
    offer(obj::reward_enum::TYPE_CARD, whole("r_c2_i"), 1, "r_c2_r");
    offer(obj::reward_enum::TYPE_GOLD_BOX, 0, whole("r_g_v"), "r_g_r");
    offer(obj::reward_enum::TYPE_EQUIPMENT_SET, whole("r_e_i"), 1, "r_e_r");
    std::stable_sort(reward_data_.begin(), reward_data_.end(), [](const auto& in_left, const auto& in_right) {
        // Only the whole part counts: 0.2, 1.0, 0.3 become 1.0, 0.2, 0.3, since the two fractions
        // compare equal and the stable sort keeps their order.
        return engine::to_int(in_left.ratio()) > engine::to_int(in_right.ratio());
    });
    return true;
}

const obj::reward_data* stage_reward_data::get_reward_data_using_type(int in_type, int in_index) const {
    return find_reward(reward_data_, in_type, in_index);
}

} // namespace packbound::logic::stage_reward
