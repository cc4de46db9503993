#include "game/logic/equipment/set_data/equipment_set_data.h"

#include <algorithm>

#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::equipment::set_data {

using namespace equipment_enum;

namespace {

struct member_column {
    const char* key;
    unsigned type;
};

constexpr member_column MEMBER_COLUMNS[] = {
    {"i_w1", TYPE_WEAPON}, {"i_w2", TYPE_WEAPON},      {"i_s1", TYPE_SHIELD},
    {"i_s2", TYPE_SHIELD}, {"i_acc1", TYPE_ACCESSORY}, {"i_acc2", TYPE_ACCESSORY},
    {"i_a1", TYPE_ARMOR},  {"i_a2", TYPE_ARMOR},       {"i_a3", TYPE_ARMOR}};

} // namespace

bool equipment_set_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    for (const member_column& column : MEMBER_COLUMNS) {
        const int base_index = in_row[column.key].as_int(-1);
        if (base_index >= 0) members_[column.type].push_back(base_index);
    }
    for (unsigned count = EQUIPMENT_SET_COUNT_MIN; count <= EQUIPMENT_SET_COUNT_MAX; ++count)
        bonuses_[count] = data::read_option(in_row, "s" + std::to_string(count));
    return true;
}

int equipment_set_data::find_set_count(int in_weapon, int in_shield, int in_accessory, int in_armor) const {
    return is_exist_equipment(TYPE_WEAPON, in_weapon) + is_exist_equipment(TYPE_SHIELD, in_shield) +
           is_exist_equipment(TYPE_ACCESSORY, in_accessory) + is_exist_equipment(TYPE_ARMOR, in_armor);
}

bool equipment_set_data::is_exist_equipment(unsigned in_type, int in_base_index) const {
    const std::vector<int>* members = get_equipment_base_index_vec(in_type);
    return in_base_index >= 0 && members &&
           std::find(members->begin(), members->end(), in_base_index) != members->end();
}

const std::vector<int>* equipment_set_data::get_equipment_base_index_vec(unsigned in_type) const {
    if (in_type == TYPE_ACCESSORY2) return nullptr;
    return lists::at(members_, in_type);
}

const ability::data::ability_stat_data* equipment_set_data::get_ability(int in_count) const {
    const auto* bonus = lists::at(bonuses_, in_count);
    return bonus && *bonus ? &**bonus : nullptr;
}

} // namespace packbound::logic::equipment::set_data
