#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::infinite_bridge {

/// Where the bridge's progress would be reported to the game server. The server keeps none of it: the progress lives
/// in the save object and its cloud copy, so every call answers true and sends nothing.
class infinite_bridge_connect_manager : public engine::singleton<infinite_bridge_connect_manager> {
public:
    bool get_info() { return true; }
    bool rebirth(int /*in_revival_count*/, int /*in_stage_lv*/) { return true; }
    bool set_info(int /*in_revival_count*/, int /*in_current_stage*/) { return true; }
    bool max_stage_get() { return true; }
    bool max_stage_set() { return true; }
    bool reserve_stage_get() { return true; }
    bool reserve_stage_set(int /*in_stage_lv*/) { return true; }
};

} // namespace packbound::logic::infinite_bridge
