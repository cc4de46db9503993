#pragma once

#include "game/logic/cube/info/cube_info.h"

namespace packbound::logic::cube::util {

/// Which pet may wear a cube, and putting it on or taking it off.
class util_equip {
public:
    /// Answers one of equipment_enum::EQUIP_RESULT_*.
    unsigned is_enable_equip(int in_pet_index, int in_unit_level, int in_inventory_index,
                             bool in_check_already_equipped) const;
    /// Inventory index -1 takes the pet's cube off. False when nothing was done.
    bool set_equip(int in_pet_index, int in_inventory_index, bool in_need_save, bool in_need_notice);
    /// Takes a cube off every pet and saves the pets; false when no pet is owned.
    bool unequip_all(int in_inventory_index);

    /// The inventory index of the pet's cube, or -1.
    int get_equip_index(int in_pet_index) const;
    bool is_equipped_using_info(const info::cube_info* in_info) const;
    bool is_equipped(int in_inventory_index) const;
};

} // namespace packbound::logic::cube::util
