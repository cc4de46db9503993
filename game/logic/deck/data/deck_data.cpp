/*
 * Reads one deck row from JSON and answers where a card stands in it. A null record returns false
 * and leaves the fields as they were.
 */
#include "game/logic/deck/data/deck_data.h"

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::deck::data {

bool deck_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index_ = in_row["i"].as_int();
    name_id_ = in_row["n"].as_string();
    type_ = in_row["t"].as_int();
    type_order_ = in_row["t_o"].as_int();
    // -1 marks a price or an appearance condition that the row lacks; is_sale and deck_manager's
    // lock check rely on it.
    cost_type_ = in_row["c_t"].as_int(-1);
    cost_value_ = in_row["c_v"].as_number(-1);
    appear_level_ = in_row["a_l"].as_int(-1);
    appear_stage_level_ = in_row["a_s"].as_int(-1);
    boss_appear_level_ = in_row["b_a_l"].as_int(-1);
    card_index_vec_.clear();
    // Missing or negative cards are skipped and the rest close up: with only c1 and c3 set, c3's
    // card gets slot 1 and order 2.
    for (const char* key : {"c1", "c2", "c3", "c4", "c5"})
        if (const int card_index = in_row[key].as_int(-1); card_index >= 0) card_index_vec_.push_back(card_index);
    reward_type_ = in_row["r_t"].as_int();
    reward_index_ = in_row["r_i"].as_int();
    reward_value_ = in_row["r_v"].as_number();
    return true;
}

std::string deck_data::name() const { return lang_text(name_id_); }

int deck_data::get_card_slot_index(int in_card_index) const {
    for (int slot = 0; slot < card_count(); ++slot)
        if (card_index_vec_[slot] == in_card_index) return slot;
    return -1;
}

int deck_data::get_card_order(int in_card_index) const {
    const int slot = get_card_slot_index(in_card_index);
    return slot < 0 ? -1 : slot + 1;
}

} // namespace packbound::logic::deck::data
