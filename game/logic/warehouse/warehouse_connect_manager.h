#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::warehouse {

/// Where moves between the bag and the warehouse would be reported to the game server.
class warehouse_connect_manager : public network::dormant_connect_manager<warehouse_connect_manager> {
public:
    static constexpr const char* TAG_SYNC = "warehouse";

    bool warehouse_from_equipment(int /*in_equip_inven_index*/, int /*in_warehouse_inven_index*/) { return true; }
    bool warehouse_to_equipment(int /*in_warehouse_inven_index*/, int /*in_equip_inven_index*/) { return true; }
};

} // namespace packbound::logic::warehouse
