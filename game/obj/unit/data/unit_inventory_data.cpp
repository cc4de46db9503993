/*
 * Maps a slot number to one of four piece members. The setter, the getter and the reset all go
 * through that one mapping, so a slot is known to all of them or to none.
 */
#include "game/obj/unit/data/unit_inventory_data.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::obj {

using equipment_enum = logic::equipment::equipment_enum;

namespace {

using slot_member = engine::ref<unit_inventory_data::equipment_info> unit_inventory_data::*;

// A pointer to member serves both the setter and the const getter. A slot outside the four cases
// gives null, which callers must test before they apply it.
slot_member member_of(unsigned in_slot) {
    switch (in_slot) {
    case equipment_enum::TYPE_WEAPON: return &unit_inventory_data::equipment_info_weapon;
    case equipment_enum::TYPE_SHIELD: return &unit_inventory_data::equipment_info_shield;
    case equipment_enum::TYPE_ACCESSORY: return &unit_inventory_data::equipment_info_accessory;
    case equipment_enum::TYPE_ARMOR: return &unit_inventory_data::equipment_info_armor;
    default: return nullptr;
    }
}

} // namespace

bool unit_inventory_data::set_equipment(unsigned in_slot, equipment_info* in_piece) {
    const slot_member member = member_of(in_slot);
    if (!member) return false;
    this->*member = in_piece;
    return true;
}

unit_inventory_data::equipment_info* unit_inventory_data::get_equipment_info(unsigned in_slot) const {
    const slot_member member = member_of(in_slot);
    return member ? (this->*member).get() : nullptr;
}

// -1 stands both for an empty slot and for one that a loadout lacks.
int unit_inventory_data::get_equipment_inventory_index(unsigned in_slot) const {
    const equipment_info* piece = get_equipment_info(in_slot);
    return piece ? piece->inventory_index() : -1;
}

bool unit_inventory_data::reset() {
    lv = -1;
    skill_index = -1;
    for (const int slot : LOADOUT_SLOTS) set_equipment(slot, nullptr);
    cube_info.reset();
    rebirth_info_.reset();
    pvp_ranking_data_.reset();
    return true;
}

} // namespace packbound::obj
