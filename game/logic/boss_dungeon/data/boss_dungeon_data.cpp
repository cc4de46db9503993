/*
 * Reads one table row into the settings of a run and answers its monster counts act by act. Acts
 * count from 1 and array slots from 0, so the loading and the lookup both shift by one.
 */
#include "game/logic/boss_dungeon/data/boss_dungeon_data.h"

#include "game/logic/util/lists.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::boss_dungeon::data {

namespace {

int count_in_act(const std::array<int, boss_dungeon_enum::MAX_ACT>& in_counts, int in_act) {
    // An act that has no slot in the array gives a null pointer here and is answered with 1.
    const int* count = lists::at(in_counts, in_act - 1);
    return count ? *count : 1;
}

} // namespace

void boss_dungeon_data::load(const engine::json& in_row) {
    index = static_cast<unsigned>(in_row["i"].as_int());
    start_level = in_row["s_l"].as_int();
    level_add = in_row["l_a"].as_int();
    coin_value = in_row["c_v"].as_int();
    boss_lv = in_row["b_l"].as_int();
    for (int act = 1; act <= boss_dungeon_enum::MAX_ACT; ++act) {
        // The column name is built from the act: act 3 reads "a3_e_a_c" here and "a3_e_c" below,
        // and both land in slot 2.
        if (const int appear = in_row[fill_text("a{0}_e_a_c", act)].as_int(); appear >= 1)
            appear_counts[act - 1] = appear;
        if (const int enemies = in_row[fill_text("a{0}_e_c", act)].as_int(); enemies >= 1)
            enemy_counts[act - 1] = enemies;
    }
    const obj::reward_data reward{in_row["r_t"].as_int(), in_row["r_i"].as_int(),
                                  static_cast<double>(in_row["r_v"].as_int()), 1};
    // The reward is kept only when its type and index are not negative and its value is at least
    // 1; otherwise the optional is left as it was, empty in a new row.
    if (reward.type() >= 0 && reward.index() >= 0 && reward.value() >= 1) reward_data = reward;
}

int boss_dungeon_data::get_enmey_appear_count(int in_act) const { return count_in_act(appear_counts, in_act); }

int boss_dungeon_data::get_enmey_count(int in_act) const { return count_in_act(enemy_counts, in_act); }

} // namespace packbound::logic::boss_dungeon::data
