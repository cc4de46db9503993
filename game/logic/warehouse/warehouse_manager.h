#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::warehouse {

/// Moves pieces between the inventory and the warehouse. The caller syncs.
class warehouse_manager : public engine::event_dispatcher, public engine::singleton<warehouse_manager> {
public:
    static constexpr engine::event<> EVENT_TRANSFER{"event_transfer"};

    // Each answers the piece's new index, or one of equipment_enum::ERROR_CODE_* and changes nothing.
    int move_to_warehouse(int in_inventory_index);
    /// The argument is a warehouse index.
    int move_to_equipment(int in_inventory_index);

    void dispatch_transfer() { dispatch_event(EVENT_TRANSFER); }
    /// Names the view that the player has just switched to; true.
    bool show_enter_notice(bool in_is_in_warehouse) const;
};

} // namespace packbound::logic::warehouse
