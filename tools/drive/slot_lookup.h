#pragma once

#include "game/contents/character_manage/inventory/slot/slot_row.h"

namespace packbound::drive {

/// What the driver and the tests read of a row of slots beyond what the game asks of it.
struct slot_lookup {
    /// The type of the slot the row holds as selected, -1 for none.
    static int selected_type(const contents::character_manage::inventory::slot::slot_row& in_row) {
        return in_row.select_type();
    }
};

} // namespace packbound::drive
