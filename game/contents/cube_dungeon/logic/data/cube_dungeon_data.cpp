#include "game/contents/cube_dungeon/logic/data/cube_dungeon_data.h"

#include <string>

namespace packbound::contents::cube_dungeon::logic::data {

namespace {
constexpr int MONSTER_SLOTS = 4;
} // namespace

bool cube_dungeon_data::load(const engine::json& in_row) {
    index_ = in_row["i"].as_int();
    monster_lv_ = in_row["m_l"].as_int();
    monster_index_vec_.clear();
    for (int slot = 1; slot <= MONSTER_SLOTS; ++slot) {
        const int monster = in_row["m_i" + std::to_string(slot)].as_int();
        if (monster >= 0) monster_index_vec_.push_back(monster);
    }
    return true;
}

} // namespace packbound::contents::cube_dungeon::logic::data
