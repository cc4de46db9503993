#pragma once

#include <vector>

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::card {

/// Where the cards would be reported to the game server. The server keeps none: they live in the save object and its
/// cloud copy, and the select offer only in memory, so every call answers true and sends nothing.
class card_connect_manager : public network::dormant_connect_manager<card_connect_manager> {
public:
    static constexpr const char* TAG_SYNC = "card";

    bool add(int /*in_index*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool add_multi(const std::vector<int>& /*in_index_vec*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool get_info() { return true; }
    bool card_shop_cooltime_refresh() { return true; }
    bool card_shop_info_set(int /*in_slot*/, int /*in_index*/) { return true; }
};

} // namespace packbound::logic::card
