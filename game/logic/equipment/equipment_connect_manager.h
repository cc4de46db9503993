#pragma once

#include <vector>

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::equipment {

namespace info {
class equipment_info;
}

/// Where the equipment, its cards, the random shop and the pick counts would be reported to the game server.
class equipment_connect_manager
    : public network::piece_connect_manager<equipment_connect_manager, info::equipment_info> {
public:
    bool update(const info::equipment_info* /*in_piece*/) { return true; }
    bool add_multi(const std::vector<const info::equipment_info*>& /*in_pieces*/) { return true; }
    bool equipment_shop_cooltime_refresh(int /*in_type*/) { return true; }
    bool equipment_shop_get(int /*in_type*/) { return true; }
    bool equipment_shop_set(int /*in_type*/, int /*in_slot*/, const info::equipment_info* /*in_piece*/) { return true; }
    bool equipment_shop_reset(int /*in_type*/, int /*in_slot*/) { return true; }
    bool equipment_card_add(int /*in_card_type*/, int /*in_count*/) { return true; }
    bool equipment_card_sub(int /*in_card_type*/, int /*in_count*/) { return true; }
    bool equipment_prob_get() { return true; }
    bool pick_count_get() { return true; }
};

} // namespace packbound::logic::equipment
