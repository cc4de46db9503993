#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::obj {

/// Where the battle items would be reported to the game server. The server keeps none: the counts and the dolls'
/// time live in the save object and its cloud copy, so every call answers true and sends nothing.
class item_connect_manager : public logic::network::dormant_connect_manager<item_connect_manager> {
public:
    bool buy(int /*in_index*/, int /*in_count*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool item_use(int /*in_index*/) { return true; }
    bool get_info() { return true; }
    bool buff_get() { return true; }
    bool reserve_get() { return true; }
};

} // namespace packbound::obj
