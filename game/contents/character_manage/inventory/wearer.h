#pragma once

namespace packbound::contents::character_manage {

/// The slot into which an item would go.
struct wearer {
    /// One of unit_enum::UNIT_TYPE_*, with the index of a full set or of a pet.
    int unit_type = -1;
    int unit_index = -1;
    /// -1 stands for the slot of the piece's own type.
    int equipment_type = -1;

    int slot_for(int in_piece_type) const { return equipment_type >= 0 ? equipment_type : in_piece_type; }
};

} // namespace packbound::contents::character_manage
