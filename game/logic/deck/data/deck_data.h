#pragma once

#include <string>
#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::deck::data {

/// One row of the deck table: up to five cards and the reward for placing them all. Built whole by `load` and read
/// through its getters.
class deck_data {
public:
    /// False for a missing record.
    bool load(const engine::json& in_row);

    bool is_include_card(int in_card_index) const { return get_card_slot_index(in_card_index) >= 0; }
    /// The card's place from 1, or -1.
    int get_card_order(int in_card_index) const;
    /// The card's place from 0, or -1.
    int get_card_slot_index(int in_card_index) const;

    int index() const { return index_; }
    /// The name in the player's language, from the row's text id.
    std::string name() const;
    int type() const { return type_; }
    int type_order() const { return type_order_; }
    int cost_type() const { return cost_type_; }
    double cost_value() const { return cost_value_; }
    /// The difficulty and stage that must be cleared first; -1 when the deck is always available.
    int appear_level() const { return appear_level_; }
    int appear_stage_level() const { return appear_stage_level_; }
    /// The difficulty on which a new boss card goes into this deck by itself; -1 on every one.
    int boss_appear_level() const { return boss_appear_level_; }
    int reward_type() const { return reward_type_; }
    int reward_index() const { return reward_index_; }
    double reward_value() const { return reward_value_; }
    const std::vector<int>& card_index_vec() const { return card_index_vec_; }
    int card_count() const { return static_cast<int>(card_index_vec_.size()); }
    bool is_sale() const { return cost_type_ != -1 && cost_value_ >= 0; }

private:
    int index_ = -1;
    int type_ = 0;
    int type_order_ = 0;
    int cost_type_ = -1;
    int appear_level_ = -1;
    int appear_stage_level_ = -1;
    int boss_appear_level_ = -1;
    int reward_type_ = 0;
    int reward_index_ = 0;
    double cost_value_ = -1;
    double reward_value_ = 0;
    std::string name_id_;
    std::vector<int> card_index_vec_;
};

} // namespace packbound::logic::deck::data
