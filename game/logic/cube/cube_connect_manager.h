#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace packbound::logic::cube {

namespace info {
class cube_info;
}

/// Where the cubes, their cards and the pick counts would be reported to the game server. The server keeps none of
/// them, so every call answers true and sends nothing.
class cube_connect_manager : public engine::singleton<cube_connect_manager> {
public:
    bool add(const info::cube_info* /*in_cube*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool get_info() { return true; }
    bool sell(int /*in_inventory_index*/) { return true; }
    /// The indexes are the inventory indexes sold, joined by ",".
    bool sell_all(int /*in_gold*/, const std::string& /*in_indexes*/) { return true; }
    bool lock_set(int /*in_inventory_index*/, bool /*in_is_lock*/) { return true; }
    bool pick_count_add(int /*in_grade_type*/) { return true; }
    bool cube_card_add(int /*in_type*/, int /*in_count*/) { return true; }
    bool cube_card_sub(int /*in_type*/, int /*in_count*/) { return true; }
};

} // namespace packbound::logic::cube
