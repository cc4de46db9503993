#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::warehouse {

/// Where moves between the bag and the warehouse would be reported to the game server. The server keeps neither:
/// both live in the save objects and their cloud copy, so every call answers true and sends nothing.
class warehouse_connect_manager : public engine::singleton<warehouse_connect_manager> {
public:
    bool get_info() { return true; }
    bool warehouse_from_equipment(int /*in_equip_inven_index*/, int /*in_warehouse_inven_index*/) { return true; }
    bool warehouse_to_equipment(int /*in_warehouse_inven_index*/, int /*in_equip_inven_index*/) { return true; }
};

} // namespace packbound::logic::warehouse
