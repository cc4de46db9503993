#pragma once

#include <string>
#include <vector>

#include "engine/runtime/singleton.h"

namespace packbound::logic::equipment {

namespace info {
class equipment_info;
}

/// Where the equipment, its cards, the random shop and the pick counts would be reported to the game server. The
/// server keeps none of them, so every call answers true and sends nothing.
class equipment_connect_manager : public engine::singleton<equipment_connect_manager> {
public:
    bool add(const info::equipment_info* /*in_piece*/, int /*in_pay_type*/, double /*in_cost*/) { return true; }
    bool update(const info::equipment_info* /*in_piece*/) { return true; }
    bool add_multi(const std::vector<const info::equipment_info*>& /*in_pieces*/) { return true; }
    bool get_info() { return true; }
    bool sell(int /*in_inventory_index*/) { return true; }
    /// The indexes are the inventory indexes sold, joined by ",".
    bool sell_all(int /*in_gold*/, const std::string& /*in_indexes*/) { return true; }
    bool equipment_shop_cooltime_refresh(int /*in_type*/) { return true; }
    bool equipment_shop_get(int /*in_type*/) { return true; }
    bool equipment_shop_set(int /*in_type*/, int /*in_slot*/, const info::equipment_info* /*in_piece*/) { return true; }
    bool equipment_shop_reset(int /*in_type*/, int /*in_slot*/) { return true; }
    bool equipment_card_add(int /*in_card_type*/, int /*in_count*/) { return true; }
    bool equipment_card_sub(int /*in_card_type*/, int /*in_count*/) { return true; }
    bool equipment_prob_get() { return true; }
    bool lock_set(int /*in_inventory_index*/, bool /*in_is_lock*/) { return true; }
    bool pick_count_get() { return true; }
    bool pick_count_add(int /*in_index*/) { return true; }
};

} // namespace packbound::logic::equipment
