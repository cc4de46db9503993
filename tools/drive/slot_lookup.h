#pragma once

#include "game/contents/character_manage/inventory/slot/slot_row.h"

namespace packbound::drive {

/// What the driver and the tests read of a row of slots beyond what the game asks of it.
struct slot_lookup {
    /// The type of the slot the row holds as selected, -1 for none.
    static int selected_type(const contents::character_manage::inventory::slot::slot_row& in_row) {
        return in_row.select_item_ ? in_row.select_item_->type() : -1;
    }
    /// The row's slot at that place from the left, or null; null too when it is not of that kind.
    template <class Slot = contents::character_manage::inventory::slot::slot_base>
    static Slot* slot_at(const contents::character_manage::inventory::slot::slot_row& in_row, std::size_t in_at) {
        return in_at < in_row.item_vec_.size() ? dynamic_cast<Slot*>(in_row.item_vec_[in_at].get()) : nullptr;
    }
    /// What a touch on the slot must end on.
    static engine::display_object* touch_target(contents::character_manage::inventory::slot::slot_base& in_slot) {
        return in_slot.touch_target();
    }
};

} // namespace packbound::drive
