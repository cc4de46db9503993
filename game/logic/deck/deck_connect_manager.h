#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::deck {

namespace data {
class deck_data;
}

/// Where the decks would be reported to the game server. The server keeps none: they live in the two save objects
/// and their cloud copy, so every call answers true and sends nothing.
class deck_connect_manager : public network::dormant_connect_manager<deck_connect_manager> {
public:
    bool buy(int /*in_index*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    using dormant_connect_manager::get_info;
    bool equip_card(int /*in_index*/, int /*in_slot*/, int /*in_card_index*/) { return true; }
    bool receive_reward(const data::deck_data& /*in_data*/) { return true; }
    bool remove(int /*in_index*/) { return true; }
    bool complete_add(int /*in_index*/) { return true; }
    bool complete_get() { return true; }
};

} // namespace packbound::logic::deck
