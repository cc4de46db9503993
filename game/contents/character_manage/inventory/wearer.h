#pragma once

#include "game/logic/equipment/equipment_manager.h"

namespace packbound::contents::character_manage {

/// The slot into which an item would go.
struct wearer {
    /// One of unit_enum::UNIT_TYPE_*, with the index of a full set or of a pet.
    int unit_type = -1;
    int unit_index = -1;
    /// NONE stands for the slot of the piece's own type.
    unsigned equipment_type = logic::equipment::equipment_kind::NONE;

    unsigned slot_for(unsigned in_piece_type) const {
        return equipment_type != logic::equipment::equipment_kind::NONE ? equipment_type : in_piece_type;
    }

    /// Puts a piece into the slot, or takes it off with -1.
    bool equip(unsigned in_slot, int in_inventory_index) const {
        auto& pieces = logic::equipment::equipment_manager::getInstance();
        return pieces.set_equip(in_slot, unit_type, unit_index, in_inventory_index, true, true);
    }
};

} // namespace packbound::contents::character_manage
