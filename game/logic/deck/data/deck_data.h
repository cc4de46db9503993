#pragma once

#include <string>
#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::deck::data {

/// One row of the deck table: up to five cards and the reward for placing them all.
struct deck_data {
    int index = -1;
    std::string name_id;
    int type = 0;
    int type_order = 0;
    int cost_type = -1;
    double cost_value = -1;
    /// The difficulty and stage that must be cleared first; -1 when the deck is always available.
    int appear_level = -1;
    int appear_stage_level = -1;
    /// The difficulty on which a new boss card goes into this deck by itself; -1 on every one.
    int boss_appear_level = -1;
    std::vector<int> card_index_vec;
    int reward_type = 0;
    int reward_index = 0;
    double reward_value = 0;

    /// False for a missing record.
    bool load(const engine::json& in_row);
    std::string name() const;

    int card_count() const { return static_cast<int>(card_index_vec.size()); }
    bool is_sale() const { return cost_type != -1 && cost_value >= 0; }
    bool is_include_card(int in_card_index) const { return get_card_slot_index(in_card_index) >= 0; }
    /// The card's place from 0, or -1.
    int get_card_slot_index(int in_card_index) const;
    /// The card's place from 1, or -1.
    int get_card_order(int in_card_index) const;
};

} // namespace packbound::logic::deck::data
