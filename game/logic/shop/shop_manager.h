#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/shop/cost_data.h"

namespace packbound::logic::shop {

/// Prices goods, spends gold and ruby, and leads a player who is short of them to the shop.
class shop_manager : public engine::event_dispatcher, public engine::singleton<shop_manager> {
public:
    /// Open shop lists should rebuild.
    static constexpr engine::event<> EVENT_REMAKE_LIST{"event_remake_list"};

    /// The price of goods of the price table; nothing for others.
    std::optional<cost_data> calc_product_cost_info(int in_goods_type) const;
    /// A price that another table carries.
    cost_data calc_product_cost_info2(int in_pay_type, double in_cost) const;
    /// A price that, for items, grows with the level; level -1 is the hero's.
    cost_data calc_product_cost_info3(int in_category, int in_pay_type, double in_cost_min, double in_cost_add,
                                      int in_level) const;
    // These answer enums::BUY_OK or one of enums::BUY_FAIL_REASON_*. The reason goes to analytics.
    int sub_cost(int in_goods_type, const std::string& in_reason);
    int sub_cost2(int in_pay_type, double in_cost, const std::string& in_reason);

    bool show_gold_shortage_popup();
    bool show_ruby_shortage_popup();
    bool show_shop(int in_tab, int in_sub_tab);
    /// Hides the currency bar after a deck detail, unless a screen below still wants it; true when it did.
    bool check_hide_stat();
    void dispatch_remake_list() { dispatch_event(EVENT_REMAKE_LIST); }
    /// -1 for unknown goods.
    int get_category(int in_goods_type) const;
};

} // namespace packbound::logic::shop
