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

    /// Appends the next act's chance.
    bool push_ratio(double in_ratio) {
        ratio_vec_.push_back(in_ratio);
        return true;
    }
    /// The first act is position 0; -1 past the last.
    double get_ratio(int in_position) const;

    int reward_type() const { return reward_type_; }
    int reward_index() const { return reward_index_; }
    double reward_value() const { return reward_value_; }
    double reward_value_min() const { return reward_value_min_; }
    double reward_value_max() const { return reward_value_max_; }
    int dungeon_reward_index() const { return dungeon_reward_index_; }
    const std::vector<double>& ratio_vec() const { return ratio_vec_; }

    void reward_type(int in_type) { reward_type_ = in_type; }
    void reward_index(int in_index) { reward_index_ = in_index; }
    void reward_value(double in_value) { reward_value_ = in_value; }
    void reward_value_min(double in_value) { reward_value_min_ = in_value; }
    void reward_value_max(double in_value) { reward_value_max_ = in_value; }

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

/// What the entry screens and rules read of a row, be it a five-act dungeon's or a special mode's.
class dungeon_entry_data {
public:
    virtual ~dungeon_entry_data() = default;

    virtual unsigned index() const = 0;
    /// The name in the player's language.
    virtual std::string name() const = 0;
    virtual int name_sub_type() const = 0;
    /// The difficulty and stage whose clear opens it.
    virtual int appear_level() const = 0;
    virtual int appear_stage_level() const = 0;
    /// The entry price; its currency is -1 where entering is free.
    virtual int cost_type() const = 0;
    virtual double cost() const = 0;
    /// The keys that pay instead of the price.
    virtual int key_cost() const = 0;
    /// Handed out at the start of a run while the player lacks them; negative for none.
    virtual int story_note_index() const = 0;
    virtual int boss_deck_index() const = 0;
};

/// The keys that open an entry row: its number, its name and the stage whose clear opens it.
struct entry_head {
    unsigned index = 0;
    std::string name_id;
    int name_sub_type = 0;
    int appear_level = 0;
    int appear_stage_level = 0;

    void load(const engine::json& in_row);
};

/// What entering an entry row costs, and the story note that a run hands out.
struct entry_price {
    int cost_type = 1;
    double cost = 0;
    int key_cost = 0;
    int story_note_index = -1;

    /// A price that the row lacks is not a number.
    void load(const engine::json& in_row);
};

/// The entry getters, once for every row that holds the entry fields; each row declares them among its own fields, in
/// its table's order.
template <class Row> class entry_fields : public dungeon_entry_data {
public:
    unsigned index() const final { return row().head_.index; }
    std::string name() const final;
    int name_sub_type() const final { return row().head_.name_sub_type; }
    int appear_level() const final { return row().head_.appear_level; }
    int appear_stage_level() const final { return row().head_.appear_stage_level; }
    int cost_type() const final { return row().price_.cost_type; }
    double cost() const final { return row().price_.cost; }
    int key_cost() const final { return row().price_.key_cost; }
    int story_note_index() const final { return row().price_.story_note_index; }
    int boss_deck_index() const final { return row().boss_deck_index_; }

private:
    const Row& row() const { return static_cast<const Row&>(*this); }
};

/// One row of the dungeon table: a dungeon of five acts. Read only, once loaded.
class dungeon_data final : public entry_fields<dungeon_data> {
public:
    /// Always true. A price that the row lacks is not a number.
    bool load(const engine::json& in_row);
    /// How many times an act's group is spawned. Acts count from 1.
    int get_enmey_appear_count(int in_act) const;
    /// The monsters of an act's group; null for a number that is no act.
    const std::vector<int>* get_enmey(int in_act) const;

    // The row's properties in the table's order; the entry ones are served by entry_fields.
    using entry_fields::index;
    using entry_fields::name;
    using entry_fields::name_sub_type;
    using entry_fields::appear_level;
    using entry_fields::appear_stage_level;
    /// The monsters' level in the first act, and what each further act adds.
    int start_level() const { return start_level_; }
    int level_add() const { return level_add_; }
    using entry_fields::cost_type;
    using entry_fields::cost;
    using entry_fields::key_cost;
    using entry_fields::story_note_index;
    /// The experience of each act cleared.
    int exp() const { return exp_; }
    int coin_value() const { return coin_value_; }
    /// Every monster of the row once, in the order of first appearance.
    const std::vector<int>& enemy_index_vec() const { return enemy_index_vec_; }
    const std::vector<dungeon_reward_ratio_data>& reward_vec() const { return reward_vec_; }
    const std::vector<dungeon_reward_sub_data>& reward_sub_vec() const { return reward_sub_vec_; }
    int boss_index() const { return boss_index_; }
    int boss_lv() const { return boss_lv_; }
    int boss_card_index() const { return boss_card_index_; }
    using entry_fields::boss_deck_index;

private:
    friend class entry_fields<dungeon_data>;

    entry_head head_;
    int start_level_ = 0;
    int level_add_ = 0;
    entry_price price_;
    int exp_ = 0;
    int coin_value_ = 0;
    /// By act; an act keeps 1 unless its row says 1 or more.
    std::array<int, dungeon_enum::MAX_ACT> appear_counts_{1, 1, 1, 1, 1};
    std::array<std::vector<int>, dungeon_enum::MAX_ACT> enemies_;
    std::vector<int> enemy_index_vec_;
    std::vector<dungeon_reward_ratio_data> reward_vec_;
    std::vector<dungeon_reward_sub_data> reward_sub_vec_;
    int boss_index_ = -1;
    int boss_lv_ = -1;
    int boss_card_index_ = -1;
    int boss_deck_index_ = -1;
};

} // namespace packbound::logic::dungeon::data
