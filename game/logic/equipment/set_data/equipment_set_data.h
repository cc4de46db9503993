#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment::set_data {

/// One row of the set table: designs that give bonus options when several of them are worn together.
class equipment_set_data {
public:
    /// False for a null row.
    bool load(const engine::json& in_row);
    /// How many of the four worn designs are members, each under its own type.
    int find_set_count(int in_weapon, int in_shield, int in_accessory, int in_armor) const;
    bool is_exist_equipment(unsigned in_type, int in_base_index) const;
    /// The members of a weapon, shield, accessory or armour type, possibly none; null for any other type.
    const std::vector<int>* get_equipment_base_index_vec(unsigned in_type) const;
    /// The bonus for exactly that many worn members, or null.
    const ability::data::ability_stat_data* get_ability(int in_count) const;
    unsigned index() const { return index_; }

private:
    unsigned index_ = equipment_kind::NONE;
    std::array<std::vector<int>, equipment_enum::TYPE_ARMOR + 1> members_;
    std::array<std::optional<ability::data::ability_stat_data>, equipment_enum::EQUIPMENT_SET_COUNT_MAX + 1> bonuses_;
};

/// A set that is being worn. Every bonus from 2 up to `count` applies.
struct equipment_set_equip_data {
    int index = -1;
    int count = 0;
    const equipment_set_data* data = nullptr;
};

} // namespace packbound::logic::equipment::set_data
