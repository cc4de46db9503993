#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/dungeon/dungeon_enum.h"

namespace packbound::logic::dungeon::data {

/// A main reward of a dungeon with its chance in each act. It names a row of the dungeon reward table or, when
/// `dungeon_reward_index` is -1, the reward itself.
class dungeon_reward_ratio_data {
public:
    explicit dungeon_reward_ratio_data(int in_dungeon_reward_index) : dungeon_reward_index_(in_dungeon_reward_index) {}

    int reward_type() const { return reward_type_; }
    int reward_index() const { return reward_index_; }
    double reward_value() const { return reward_value_; }
    double reward_value_min() const { return reward_value_min_; }
    double reward_value_max() const { return reward_value_max_; }
    int dungeon_reward_index() const { return dungeon_reward_index_; }
    const std::vector<double>& ratio_vec() const { return ratio_vec_; }

    void set_reward_type(int in_type) { reward_type_ = in_type; }
    void set_reward_index(int in_index) { reward_index_ = in_index; }
    void set_reward_value(double in_value) { reward_value_ = in_value; }
    void set_reward_value_min(double in_value) { reward_value_min_ = in_value; }
    void set_reward_value_max(double in_value) { reward_value_max_ = in_value; }

    /// The first act is position 0; -1 past the last.
    double get_ratio(int in_position) const;
    /// Appends the next act's chance.
    bool push_ratio(double in_ratio) {
        ratio_vec_.push_back(in_ratio);
        return true;
    }

private:
    int reward_type_ = -1;
    int reward_index_ = -1;
    double reward_value_ = 0;
    double reward_value_min_ = 0;
    double reward_value_max_ = 0;
    int dungeon_reward_index_;
    std::vector<double> ratio_vec_;
};

/// A lesser reward of a dungeon with its share of one draw.
class dungeon_reward_sub_data {
public:
    dungeon_reward_sub_data(int in_dungeon_reward_index, double in_prob)
        : dungeon_reward_index_(in_dungeon_reward_index), prob_(in_prob) {}

    int dungeon_reward_index() const { return dungeon_reward_index_; }
    double prob() const { return prob_; }

private:
    int dungeon_reward_index_;
    double prob_;
};

/// What the row of any dungeon or special mode says about entering it.
struct dungeon_entry_data {
    unsigned index = 0;
    std::string name_id;
    int name_sub_type = 0;
    /// The difficulty and stage whose clear opens it.
    int appear_level = 0;
    int appear_stage_level = 0;
    /// The entry price; its currency is -1 where entering is free.
    int cost_type = 1;
    double cost = 0;
    /// The keys that pay instead of the price.
    int key_cost = 0;
    // Handed out at the start of a run while the player lacks them; negative for none.
    int story_note_index = -1;
    int boss_deck_index = -1;

    /// Always true. A price that the row lacks is not a number.
    bool load(const engine::json& in_row);
    std::string name() const;
};

/// One row of the dungeon table: a dungeon of five acts.
struct dungeon_data : dungeon_entry_data {
    struct act {
        int appear_count = 1;
        std::vector<int> enemies;
    };

    /// The monsters' level in the first act, and what each further act adds.
    int start_level = 0;
    int level_add = 0;
    /// The experience of each act cleared.
    int exp = 0;
    int coin_value = 0;
    std::array<act, dungeon_enum::MAX_ACT> acts;
    /// Every monster of the row once, in the order of first appearance.
    std::vector<int> enemy_index_vec;
    std::vector<dungeon_reward_ratio_data> reward_vec;
    std::vector<dungeon_reward_sub_data> reward_sub_vec;
    int boss_index = -1;
    int boss_lv = -1;
    int boss_card_index = -1;

    /// Always true.
    bool load(const engine::json& in_row);
    /// How many times an act's group is spawned. Acts count from 1.
    int get_enmey_appear_count(int in_act) const;
    /// The monsters of an act's group; null for a number that is no act.
    const std::vector<int>* get_enmey(int in_act) const;
};

} // namespace packbound::logic::dungeon::data
