#include "game/obj/unit/info/unit_equipment_info.h"

#include <algorithm>
#include <array>

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"

namespace packbound::obj {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;
using logic::equipment::info::equipment_info_manager;

namespace {
/// By slot: weapon, shield, accessory, second accessory, armour.
constexpr std::array<const char*, EQUIPMENT_SLOT_COUNT> SLOT_KEYS{"e_w", "e_d", "e_a", "e_a2", "e_ar"};

logic::equipment::info::equipment_info* find_in_bag(int in_inventory_index) {
    if (in_inventory_index < 0) return nullptr;
    return equipment_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}
} // namespace

bool unit_equipment_info::equip_equipment(unsigned in_slot, int in_inventory_index) {
    if (in_slot >= EQUIPMENT_SLOT_COUNT) return false;
    const auto* piece = find_in_bag(in_inventory_index);
    const unsigned type = piece ? piece->type() : equipment_kind::NONE;
    if (type == equipment_kind::NONE) return false;
    // A piece of another kind, as from a damaged save, leaves the slot empty rather than wrongly filled.
    if (type != equipment_kind::piece_type_of_slot(in_slot)) {
        slots_[in_slot] = -1;
        return true;
    }
    if (slots_[in_slot] == in_inventory_index) return false;
    slots_[in_slot] = in_inventory_index;
    return true;
}

bool unit_equipment_info::unequip_equipment(unsigned in_slot) {
    if (in_slot >= EQUIPMENT_SLOT_COUNT) return false;
    slots_[in_slot] = -1;
    return true;
}

logic::equipment::info::equipment_info* worn_piece(const unit_equipment_info& in_worn, unsigned in_slot) {
    return find_in_bag(in_worn.get_inventory_index(in_slot));
}

bool unit_equipment_info::is_equipped_equipment(int in_inventory_index) const {
    return in_inventory_index >= 0 && std::find(slots_.begin(), slots_.end(), in_inventory_index) != slots_.end();
}

bool unit_equipment_info::load_from_server(int in_weapon, int in_shield, int in_accessory, int in_accessory2) {
    equip_equipment(equipment_enum::TYPE_WEAPON, in_weapon);
    equip_equipment(equipment_enum::TYPE_SHIELD, in_shield);
    equip_equipment(equipment_enum::TYPE_ACCESSORY, in_accessory);
    equip_equipment(equipment_enum::TYPE_ACCESSORY2, in_accessory2);
    return true;
}

bool unit_equipment_info::load_armor_from_server(int in_armor) {
    equip_equipment(equipment_enum::TYPE_ARMOR, in_armor);
    return true;
}

engine::json unit_equipment_info::save() const {
    auto saved = engine::json::object();
    for (unsigned slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) saved.set(SLOT_KEYS[slot], slots_[slot]);
    return saved;
}

bool unit_equipment_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    for (unsigned slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) {
        // A key missing from a damaged save leaves its slot empty rather than putting on the bag's first piece,
        // and a piece saved in two slots is put in the first only, so that it never counts twice.
        const int inventory_index = in_data[SLOT_KEYS[slot]].as_int(-1);
        if (!is_equipped_equipment(inventory_index)) equip_equipment(slot, inventory_index);
    }
    return true;
}

} // namespace packbound::obj
