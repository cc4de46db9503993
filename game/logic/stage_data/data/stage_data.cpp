#include "game/logic/stage_data/data/stage_data.h"

#include <algorithm>

#include "game/logic/util/text_format.h"

namespace packbound::logic::stage_data::data {

namespace {
constexpr int ENEMY_COLUMNS = 5;
}

bool stage_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    stage_ = in_row["s"].as_int();
    exp_ = in_row["exp"].as_int();
    coin_value_ = in_row["c_v"].as_int();
    for (int wave = 1; wave <= WAVE_COUNT; ++wave)
        enemy_counts_[wave - 1] = std::max(in_row[fill_text("ec_w{0}", wave)].as_int(), 0);

    const auto read_enemy = [&in_row](const std::string& in_prefix) {
        return obj::unit_index_lv_data{in_row[in_prefix + "_i"].as_int(), in_row[in_prefix + "_l"].as_int()};
    };
    for (int number = 1; number <= ENEMY_COLUMNS; ++number) {
        const obj::unit_index_lv_data enemy = read_enemy("e" + to_text(number));
        if (enemy.index() >= 0 && enemy.lv() >= 0) enemy_data_.push_back(enemy);
    }
    if (const obj::unit_index_lv_data boss = read_enemy("b"); boss.index() != -1 && boss.lv() != -1) boss_data_ = boss;
    reward_index_ = in_row["r_i"].as_int();
    return true;
}

} // namespace packbound::logic::stage_data::data
