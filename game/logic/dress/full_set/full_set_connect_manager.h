#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::dress::full_set {

/// Where changes to the hero's sets would be reported to the game server. The server keeps no copy: the sets live
/// in the save object and its cloud copy, so every call answers true and sends nothing.
class full_set_connect_manager : public network::dormant_connect_manager<full_set_connect_manager> {
public:
    bool equipment_set(int /*in_index*/, int /*in_slot*/, int /*in_inventory_index*/) { return true; }
    bool skill_set(int /*in_index*/, int /*in_slot*/, int /*in_skill_index*/) { return true; }
    bool exp_add(int /*in_index*/, double /*in_exp*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
};

} // namespace packbound::logic::dress::full_set
