#include "game/contents/cube_dungeon/logic/data/cube_dungeon_data.h"

#include <string>

#include "game/logic/util/text_format.h"

namespace packbound::contents::cube_dungeon::logic::data {

namespace {
constexpr int MONSTER_SLOTS = 4;

// A key that is missing or holds anything but a number, a numeral in quotes too, reads as 0.
int number_or_zero(const engine::json& in_value) { return in_value.is_number() ? in_value.as_int() : 0; }
} // namespace

bool cube_dungeon_data::load(const engine::json& in_row) {
    index_ = number_or_zero(in_row["i"]);
    monster_lv_ = number_or_zero(in_row["m_l"]);
    for (int slot = 1; slot <= MONSTER_SLOTS; ++slot) {
        const int monster = number_or_zero(in_row[fill_text("m_i{0}", slot)]);
        if (monster >= 0) monster_index_vec_.push_back(monster);
    }
    return true;
}

} // namespace packbound::contents::cube_dungeon::logic::data
