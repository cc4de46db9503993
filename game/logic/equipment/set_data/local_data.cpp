/*
 * Searches the table of equipment sets in two directions: from one design to the set that contains
 * it, and from four worn designs to the sets that reward them. Both rely on the membership tests
 * of the rows.
 */
#include "game/logic/equipment/set_data/local_data.h"

#include <algorithm>

#include "game/logic/equipment/base_data/local_data.h"

namespace packbound::logic::equipment::set_data {

namespace {

// Bonuses add up from the minimum count, so a set worn with 4 members qualifies even if only the
// count of 2 has a bonus.
bool has_bonus_up_to(const equipment_set_data& in_set, int in_count) {
    for (int count = static_cast<int>(equipment_enum::EQUIPMENT_SET_COUNT_MIN); count <= in_count; ++count)
        if (in_set.get_ability(count)) return true;
    return false;
}

} // namespace

const equipment_set_data* local_data::get_data_using_equipment_base_index(int in_base_index) const {
    // The base table supplies the type, without which the membership test cannot choose a list.
    const auto* base = base_data::local_data::getInstance().get_data_using_index(in_base_index);
    if (!base || data().empty()) return nullptr;
    return find(
        [base](const equipment_set_data& in_set) { return in_set.is_exist_equipment(base->type(), base->index()); });
}

std::optional<std::vector<equipment_set_equip_data>> local_data::find_equip_set(int in_weapon, int in_shield,
                                                                                int in_accessory, int in_armor) const {
    // No value means an empty table; an empty list means that no set earns a bonus.
    if (data().empty()) return std::nullopt;
    std::vector<equipment_set_equip_data> worn;
    for (const equipment_set_data& set : data()) {
        const int count = set.find_set_count(in_weapon, in_shield, in_accessory, in_armor);
        const int index = static_cast<int>(set.index());
        // Two rows may share an index.
        const auto is_same = [&](const equipment_set_equip_data& in_entry) {
            // Entries with the same index but different counts are both kept.
            return in_entry.index == index && in_entry.count == count;
        };
        if (has_bonus_up_to(set, count) && std::none_of(worn.begin(), worn.end(), is_same))
            worn.push_back({index, count, &set});
    }
    return worn;
}

} // namespace packbound::logic::equipment::set_data
