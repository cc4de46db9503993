#pragma once

#include <array>

#include "engine/runtime/json.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::obj {

/// Weapon, shield, accessory, second accessory and armour.
inline constexpr unsigned EQUIPMENT_SLOT_COUNT = 5;

/// What the hero or a pet wears, as one index into the bag for each equipment slot (-1 is empty).
/// It checks only that a piece exists and is of the slot's type; the equip rules check the rest.
class unit_equipment_info {
public:
    engine::json save() const;
    /// Resolves the saved indexes against the bag, which must be loaded first. False for null.
    bool load(const engine::json& in_data);
    // The same from a server's plain bag indexes.
    bool load_from_server(int in_weapon, int in_shield, int in_accessory, int in_accessory2);
    bool load_armor_from_server(int in_armor);
    bool reset() {
        slots_.fill(-1);
        return true;
    }
    /// False, and the slot as it was, for a piece that is missing or already there; a piece of another type
    /// empties the slot (true).
    bool equip_equipment(unsigned in_slot, int in_inventory_index);
    /// False only for a number that is no slot.
    bool unequip_equipment(unsigned in_slot);
    int get_inventory_index(unsigned in_slot) const { return in_slot < EQUIPMENT_SLOT_COUNT ? slots_[in_slot] : -1; }
    bool is_equipped_equipment(int in_inventory_index) const;

private:
    std::array<int, EQUIPMENT_SLOT_COUNT> slots_{-1, -1, -1, -1, -1};
};

/// The bag's record of the piece worn in a slot, or null.
logic::equipment::info::equipment_info* worn_piece(const unit_equipment_info& in_worn, unsigned in_slot);

} // namespace packbound::obj
