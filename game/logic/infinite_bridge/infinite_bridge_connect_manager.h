#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::infinite_bridge {

/// Where the bridge's progress would be reported to the game server.
class infinite_bridge_connect_manager : public network::dormant_connect_manager<infinite_bridge_connect_manager> {
public:
    bool rebirth(int /*in_revival_count*/, int /*in_stage_lv*/) { return true; }
    bool set_info(int /*in_revival_count*/, int /*in_current_stage*/) { return true; }
    bool reserve_stage_set(int /*in_stage_lv*/) { return true; }
    using dormant_connect_manager::get_info;
    bool max_stage_get() { return true; }
    bool max_stage_set() { return true; }
    bool reserve_stage_get() { return true; }
};

} // namespace packbound::logic::infinite_bridge
