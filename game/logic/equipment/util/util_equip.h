#pragma once

#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::logic::equipment {
class equipment_manager;
}

namespace packbound::logic::equipment::util {

/// Who may wear a piece, and putting it on or taking it off. A unit is the hero (UNIT_TYPE_HERO, with the index of a
/// full set) or a pet (UNIT_TYPE_PET, with the pet's index). The `_pvp` operations work on the hero's duel loadout.
class util_equip {
public:
    // These answer one of equipment_enum::EQUIP_RESULT_*. For the hero, slot -1 stands for the piece's own slot.
    unsigned is_enable_equip(int in_unit_type, int in_unit_index, int in_unit_level, int in_inventory_index,
                             unsigned in_slot, bool in_check_already_equipped) const;
    unsigned is_enable_equip_pvp(int in_unit_type, int in_unit_index, int in_unit_level, int in_inventory_index,
                                 unsigned in_slot, bool in_check_already_equipped) const;

    // Inventory index -1 takes the slot's piece off. False when nothing was done.
    bool set_equip(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index, bool in_need_save,
                   bool in_need_notice);
    bool set_equip_pvp(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index,
                       bool in_need_notice);

    /// Takes a piece out of the slot of its type of every full set and pet, and saves the wearers. Always true.
    bool unequip_all(unsigned in_type, int in_inventory_index);

    /// The inventory index in a slot, or -1.
    int get_equip_index(unsigned in_slot, int in_unit_type, int in_unit_index) const;
    info::equipment_info* get_equipped_info_pvp(unsigned in_slot, int in_unit_type, int in_unit_index) const;

    // Duel loadouts do not count as wearing, and are asked separately.
    bool is_equipped_using_info(const info::equipment_info* in_info) const;
    bool is_equipped(int in_inventory_index) const;
    bool is_equipped_using_info_pvp(const info::equipment_info* in_info) const;
    bool is_equipped_pvp(int in_inventory_index) const;

private:
    friend class equipment::equipment_manager;
};

} // namespace packbound::logic::equipment::util
