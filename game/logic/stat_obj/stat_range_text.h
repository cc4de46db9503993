#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/stat_obj/stat_obj_info.h"

namespace packbound::logic::stat_obj {

/// What the entry points to equipment and to cubes share: their events and the steps around an equip.
class stat_obj_facade : public engine::event_dispatcher {
public:
    // These three carry the equipment type concerned, or ALL_TYPES.
    static constexpr engine::event<int> EVENT_REFRESH_SHOP{"event_refresh_shop"};
    static constexpr engine::event<int> EVENT_REFRESH_SHOP_AFTER_GET{"event_refresh_shop_after_get"};
    static constexpr engine::event<int> EVENT_REFRESH_PICK{"event_refresh_pick"};
    static constexpr int ALL_TYPES = -1;

    static constexpr engine::event<> EVENT_SELL{"event_sell"};
    /// The inventory index and one of equipment_enum::EQUIP_STATE_*.
    static constexpr engine::event<int, unsigned> EVENT_TOUCH{"event_touch"};
    /// The inventory index of the item whose lock was toggled.
    static constexpr engine::event<int> EVENT_REFRESH_ITEM{"event_refresh_item"};

    /// "25~63", "1~3%" or "150".
    std::string str_stat_min_max(const equipment::data::equipment_stat_minmax_data& in_range) const;

    void dispatch_refresh_shop(int in_type) { dispatch_event(EVENT_REFRESH_SHOP, in_type); }
    void dispatch_refresh_shop_after_get(int in_type) { dispatch_event(EVENT_REFRESH_SHOP_AFTER_GET, in_type); }
    void dispatch_refresh_pick() { dispatch_event(EVENT_REFRESH_PICK, ALL_TYPES); }
    void dispatch_refresh_item(int in_inventory_index) { dispatch_event(EVENT_REFRESH_ITEM, in_inventory_index); }
    void dispatch_sell() { dispatch_event(EVENT_SELL); }
    bool dispatch_touch(int in_inventory_index, unsigned in_equip_state) {
        dispatch_event(EVENT_TOUCH, in_inventory_index, in_equip_state);
        return true;
    }
};

} // namespace packbound::logic::stat_obj
