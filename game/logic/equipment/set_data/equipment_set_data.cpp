/*
 * Reads a row of the set table into member lists by type and bonuses by count, then answers which
 * worn designs belong to the set and what a count earns. Counting rests on the membership test,
 * which searches the list of one type, so a design listed as a weapon does not count when it is
 * worn as a shield.
 */
#include "game/logic/equipment/set_data/equipment_set_data.h"

#include <algorithm>

#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::equipment::set_data {

namespace {

// Pairs a column of the row with the type under which its design is filed.
struct member_column {
    const char* key;
    unsigned type;
};

constexpr member_column MEMBER_COLUMNS[] = {
    {"i_w1", equipment_enum::TYPE_WEAPON},      {"i_w2", equipment_enum::TYPE_WEAPON},
    {"i_s1", equipment_enum::TYPE_SHIELD},      {"i_s2", equipment_enum::TYPE_SHIELD},
    {"i_acc1", equipment_enum::TYPE_ACCESSORY}, {"i_acc2", equipment_enum::TYPE_ACCESSORY},
    {"i_a1", equipment_enum::TYPE_ARMOR},       {"i_a2", equipment_enum::TYPE_ARMOR},
    {"i_a3", equipment_enum::TYPE_ARMOR}};

} // namespace

bool equipment_set_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    // Members are appended without clearing, so loading a second row into the same object would
    // mix the members of both.
    for (const member_column& column : MEMBER_COLUMNS) {
        // A missing design reads as -1 and is left out; 0 is a valid base index.
        const int base_index = in_row[column.key].as_int(-1);
        if (base_index >= 0) members_[column.type].push_back(base_index);
    }
    // The key is the letter and the count, so the bonus for two members is read from "s2".
    for (unsigned count = equipment_enum::EQUIPMENT_SET_COUNT_MIN; count <= equipment_enum::EQUIPMENT_SET_COUNT_MAX;
         ++count)
        bonuses_[count] = data::read_option(in_row, "s" + std::to_string(count));
    return true;
}

// Each true test adds 1: a member weapon and accessory beside a foreign shield and an empty armor
// slot give 2.
int equipment_set_data::find_set_count(int in_weapon, int in_shield, int in_accessory, int in_armor) const {
    return is_exist_equipment(equipment_enum::TYPE_WEAPON, in_weapon) +
           is_exist_equipment(equipment_enum::TYPE_SHIELD, in_shield) +
           is_exist_equipment(equipment_enum::TYPE_ACCESSORY, in_accessory) +
           is_exist_equipment(equipment_enum::TYPE_ARMOR, in_armor);
}

bool equipment_set_data::is_exist_equipment(unsigned in_type, int in_base_index) const {
    const std::vector<int>* members = get_equipment_base_index_vec(in_type);
    // The index test keeps an empty slot, passed as -1, from being searched for.
    return in_base_index >= 0 && members &&
           std::find(members->begin(), members->end(), in_base_index) != members->end();
}

const std::vector<int>* equipment_set_data::get_equipment_base_index_vec(unsigned in_type) const {
    // Accessories are filed under TYPE_ACCESSORY, so the second accessory type has no list of its
    // own.
    if (in_type == equipment_enum::TYPE_ACCESSORY2) return nullptr;
    return lists::at(members_, in_type);
}

const ability::data::ability_stat_data* equipment_set_data::get_ability(int in_count) const {
    // Two things can be absent: an entry for this count, or a bonus within the entry.
    const auto* bonus = lists::at(bonuses_, in_count);
    return bonus && *bonus ? &**bonus : nullptr;
}

} // namespace packbound::logic::equipment::set_data
