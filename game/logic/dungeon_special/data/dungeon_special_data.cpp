/*
 * Reads the shared head, the price and the boss deck index from the same JSON object.
 */
#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::logic::dungeon_special::data {

bool dungeon_special_data::load(const engine::json& in_row) {
    head_.load(in_row);
    price_.load(in_row);
    boss_deck_index_ = in_row["b_d_i"].as_int();
    return true;
}

} // namespace packbound::logic::dungeon_special::data
