/*
 * Turns one row of the dungeon table into typed fields. Numbered columns become lists: monsters by
 * act, main rewards with a chance for each act, and lesser rewards with one share. The head and
 * price parts are separate structs, so that the special mode's rows can read the same keys. Acts
 * count from 1 in the column names and in the getters, but from 0 in the arrays.
 */
#include "game/logic/dungeon/data/dungeon_data.h"

#include <algorithm>
#include <limits>

#include "game/logic/dungeon_special/data/dungeon_special_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::dungeon::data {

using dungeon_enum::MAX_ACT;

namespace {

// These counts bound the numbered columns that are read; a column added to the table beyond them
// is ignored until the count is raised.
constexpr int ENEMY_COLUMNS = 8;
constexpr int MAIN_REWARD_COLUMNS = 8;
constexpr int SUB_REWARD_COLUMNS = 18;

std::vector<dungeon_reward_ratio_data> read_main_rewards(const engine::json& in_row) {
    std::vector<dungeon_reward_ratio_data> rewards;
    for (int number = 1; number <= MAIN_REWARD_COLUMNS; ++number) {
        const int reward_row = in_row[fill_text("r{0}", number)].as_int();
        if (reward_row < 0) continue;
        dungeon_reward_ratio_data& reward = rewards.emplace_back(reward_row);
        // One chance is pushed for every act, with -1 where the row gives none, so that position
        // and act stay in step: r2_p_a3 ends up at position 2 of reward 2.
        for (int act = 1; act <= MAX_ACT; ++act)
            reward.push_ratio(in_row[fill_text("r{0}_p_a{1}", number, act)].as_number(-1));
    }
    return rewards;
}

std::vector<dungeon_reward_sub_data> read_sub_rewards(const engine::json& in_row) {
    std::vector<dungeon_reward_sub_data> rewards;
    for (int number = 1; number <= SUB_REWARD_COLUMNS; ++number) {
        const dungeon_reward_sub_data reward{in_row[fill_text("r_s{0}_i", number)].as_int(),
                                             in_row[fill_text("r_s{0}_p", number)].as_number()};
        // An entry needs both a reward row and a positive share, so the list holds only rewards
        // that can take part in a draw.
        if (reward.dungeon_reward_index() >= 0 && reward.prob() > 0) rewards.push_back(reward);
    }
    return rewards;
}

} // namespace

// Positions start at 0, so act 3 is asked for as 2.
double dungeon_reward_ratio_data::get_ratio(int in_position) const {
    const double* ratio = lists::at(ratio_vec_, in_position);
    return ratio ? *ratio : -1;
}

void entry_head::load(const engine::json& in_row) {
    index = static_cast<unsigned>(in_row["i"].as_int());
    name_id = in_row["n"].as_string();
    name_sub_type = in_row["n_s_t"].as_int();
    appear_level = in_row["a_l"].as_int();
    appear_stage_level = in_row["a_s"].as_int();
}

void entry_price::load(const engine::json& in_row) {
    cost_type = in_row["c_t"].as_int();
    // Not a number makes every comparison by size false, so a test such as "gold >= cost" fails
    // for a missing price, where 0 would make it free.
    cost = in_row["c"].as_number(std::numeric_limits<double>::quiet_NaN());
    key_cost = in_row["k_c"].as_int();
    story_note_index = in_row["s_n_i"].as_int();
}

template <class Row> std::string entry_fields<Row>::name() const { return lang_text(row().head_.name_id); }

// The body of name() is visible only in this source file, so it is instantiated here for each row
// type. A new row type needs its own line, or linking fails.
template class entry_fields<dungeon_data>;
template class entry_fields<dungeon_special::data::dungeon_special_data>;

bool dungeon_data::load(const engine::json& in_row) {
    head_.load(in_row);
    start_level_ = in_row["s_l"].as_int();
    level_add_ = in_row["l_a"].as_int();
    price_.load(in_row);
    exp_ = in_row["exp"].as_int();
    coin_value_ = in_row["c_v"].as_int();

    for (int number = 1; number <= MAX_ACT; ++number) {
        // An act keeps its own count only from 1 up; else it spawns its group once.
        const int count = in_row[fill_text("a{0}_e_a_c", number)].as_int();
        if (count >= 1) appear_counts_[number - 1] = count;
    }
    for (int number = 1; number <= MAX_ACT; ++number) {
        // Columns 5, -1, 5 and 7 give the act 5, 5 and 7, while the list for the whole row gains 5
        // and 7 once each.
        std::vector<int>& enemies = enemies_[number - 1];
        enemies.clear();
        // Slots in order; a negative slot is empty, and a monster in several slots stands in each.
        for (int slot = 1; slot <= ENEMY_COLUMNS; ++slot) {
            const int monster = in_row[fill_text("a{0}_e{1}", number, slot)].as_int();
            if (monster < 0) continue;
            enemies.push_back(monster);
            // The search runs over the monsters of all acts so far, so one met in act 1 is not
            // listed again in act 4.
            if (std::count(enemy_index_vec_.begin(), enemy_index_vec_.end(), monster) == 0)
                enemy_index_vec_.push_back(monster);
        }
    }
    reward_vec_ = read_main_rewards(in_row);
    reward_sub_vec_ = read_sub_rewards(in_row);
    boss_index_ = in_row["b_i"].as_int();
    boss_lv_ = in_row["b_l"].as_int();
    boss_card_index_ = in_row["b_c_i"].as_int();
    boss_deck_index_ = in_row["b_d_i"].as_int();
    return true;
}

// Act 1 reads position 0. Act 6 would be position 5, past the last of the five, and gets the
// default of 1.
int dungeon_data::get_enmey_appear_count(int in_act) const {
    const int* found = lists::at(appear_counts_, in_act - 1);
    return found ? *found : 1;
}

// The pointer leads into this row's own array, so it must not outlive the row.
const std::vector<int>* dungeon_data::get_enmey(int in_act) const { return lists::at(enemies_, in_act - 1); }

} // namespace packbound::logic::dungeon::data
