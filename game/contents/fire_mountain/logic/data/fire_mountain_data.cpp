#include "game/contents/fire_mountain/logic/data/fire_mountain_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/runtime/numbers.h"
#include "game/logic/util/text_format.h"

namespace packbound::contents::fire_mountain::logic::data {
namespace {

constexpr int MAX_ACT = static_cast<int>(fire_mountain_enum::MAX_ACT);
// The format holds six reward rows; no key gives their number.
constexpr int REWARD_ROWS = 6;
constexpr double NEVER = std::numeric_limits<double>::quiet_NaN();

// The two level keys are read as unsigned 32-bit numbers and kept signed: a negative one comes back as it was.
int unsigned_as_signed(const engine::json& in_value) {
    return static_cast<int>(static_cast<std::uint32_t>(engine::to_int64(in_value.as_number(0))));
}

int count_in(const std::map<int, int>& in_counts, int in_act) {
    const auto found = in_counts.find(in_act);
    return found != in_counts.end() ? found->second : 1;
}

} // namespace

bool fire_mountain_data::load(const engine::json& in_row) {
    start_level_ = unsigned_as_signed(in_row["s_l"]);
    level_add_ = unsigned_as_signed(in_row["l_a"]);
    coin_value_ = in_row["c_v"].as_int();
    boss_lv_ = in_row["b_l"].as_int();
    boss_card_index_ = in_row["b_c_i"].as_int();
    for (int act = 1; act <= MAX_ACT; ++act) {
        enemy_count_dic_[act] = std::max(1, in_row[fill_text("a{0}_e_c", act)].as_int());
        enemy_appear_count_dic_[act] = std::max(1, in_row[fill_text("a{0}_e_a_c", act)].as_int());
    }
    for (int row = 1; row <= REWARD_ROWS; ++row) {
        // Read first; the row is made once it is known to be kept.
        const int type = in_row[fill_text("r{0}_t", row)].as_int();
        if (type < 0) continue;
        const int index = in_row[fill_text("r{0}_i", row)].as_int();
        if (index < 0) continue;
        const int min = in_row[fill_text("r{0}_min", row)].as_int();
        const int max = in_row[fill_text("r{0}_max", row)].as_int();
        packbound::logic::dungeon::data::dungeon_reward_ratio_data reward(-1);
        reward.reward_type(type);
        reward.reward_index(index);
        reward.reward_value_min(min);
        reward.reward_value_max(max);
        // A chance is read as a number; what reads as none, like no key, is never.
        for (int act = 1; act <= MAX_ACT; ++act) {
            const double ratio = in_row[fill_text("r{0}_p_a{1}", row, act)].as_number(NEVER);
            reward.push_ratio(std::isnan(ratio) ? -1 : ratio);
        }
        reward_vec_.push_back(std::move(reward));
    }
    return true;
}

int fire_mountain_data::get_enmey_appear_count(int in_act) const { return count_in(enemy_appear_count_dic_, in_act); }

int fire_mountain_data::get_enmey_count(int in_act) const { return count_in(enemy_count_dic_, in_act); }

} // namespace packbound::contents::fire_mountain::logic::data
