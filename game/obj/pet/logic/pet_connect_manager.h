#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::obj {

class pet_info;

/// Where the pets would be reported to the game server. The server keeps none: they live in the save object and its
/// cloud copy, so every call answers true and sends nothing.
class pet_connect_manager : public logic::network::dormant_connect_manager<pet_connect_manager> {
public:
    bool add(int /*in_pet_index*/) { return true; }
    bool get_info() { return true; }
    bool equipment_set(int /*in_pet_index*/, int /*in_type*/, int /*in_inventory_index*/) { return true; }
    bool use_set(int /*in_slot*/, int /*in_pet_index*/) { return true; }
    bool cube_set(int /*in_pet_index*/, int /*in_type*/, int /*in_inventory_index*/) { return true; }
    bool exp_add(int /*in_pet_index*/, double /*in_exp*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool buy(const pet_info* /*in_pet*/) { return true; }
};

} // namespace packbound::obj
