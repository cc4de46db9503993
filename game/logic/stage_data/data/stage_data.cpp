/*
 * Turns one JSON row of a campaign table into a stage's fields, building the keys of waves,
 * enemies and boss from a prefix and a number, such as "ec_w1", "e1_i" and "b_l".
 */
#include "game/logic/stage_data/data/stage_data.h"

#include "game/logic/util/text_format.h"

namespace packbound::logic::stage_data::data {

namespace {
constexpr int WAVE_COUNT = 3;
constexpr int ENEMY_COLUMNS = 5;

/// A key's whole number; anything that is not a number, or a missing key, reads 0.
int read_int(const engine::json& in_row, std::string_view in_key) {
    const engine::json& value = in_row[in_key];
    return value.is_number() ? value.as_int() : 0;
}
} // namespace

// Enemies are appended and nothing is cleared first, so this expects a fresh object.
bool stage_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    stage_ = read_int(in_row, "s");
    exp_ = read_int(in_row, "exp");
    coin_value_ = read_int(in_row, "c_v");
    for (int wave = 1; wave <= WAVE_COUNT; ++wave) {
        const int count = read_int(in_row, fill_text("ec_w{0}", wave));
        // A wave of 0 or less gets no entry, and get_enemy_count then answers 0 for it.
        if (count >= 1) enemy_counts_[wave] = count;
    }

    const auto read_enemy = [&in_row](const std::string& in_prefix) {
        return obj::unit_index_lv_data{read_int(in_row, in_prefix + "_i"), read_int(in_row, in_prefix + "_l")};
    };
    for (int number = 1; number <= ENEMY_COLUMNS; ++number) {
        const obj::unit_index_lv_data enemy = read_enemy("e" + to_text(number));
        // A negative index or level keeps the column out of the pool.
        if (enemy.index() >= 0 && enemy.lv() >= 0) enemy_data_.push_back(enemy);
    }
    if (const obj::unit_index_lv_data boss = read_enemy("b"); boss.index() != -1 && boss.lv() != -1) boss_data_ = boss;
    reward_index_ = read_int(in_row, "r_i");
    return true;
}

} // namespace packbound::logic::stage_data::data
