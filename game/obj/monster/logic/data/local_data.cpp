#include "game/obj/monster/logic/data/local_data.h"

#include "game/obj/monster/logic/monster_enum.h"

namespace packbound::obj::monster::logic::data {

namespace {

/// These bosses belong to modes of their own, so the boss dungeon never draws them.
bool is_special_boss(int in_index) {
    return in_index == monster_enum::INDEX_ANDURIEL || in_index == monster_enum::INDEX_REBIRTH_KEEPER ||
           in_index == monster_enum::INDEX_ROI || in_index == monster_enum::INDEX_DROY ||
           in_index == monster_enum::INDEX_MELISA;
}

} // namespace

std::optional<std::vector<int>> local_data::get_boss_index_vec() const {
    if (data().empty()) return std::nullopt;
    std::vector<int> indexes;
    for (const monster_data& row : data())
        if (row.sort_order() != -1 && !is_special_boss(row.index())) indexes.push_back(row.index());
    return indexes;
}

} // namespace packbound::obj::monster::logic::data
