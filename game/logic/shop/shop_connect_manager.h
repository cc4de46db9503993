#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace packbound::logic::shop {

/// Reports purchases and spending to the game server. The device pays and grants; the server only hears of it.
class shop_connect_manager : public engine::object, public engine::singleton<shop_connect_manager> {
public:
    /// Shops pass both flags, to pay for and grant the goods whether online or not. A screen that has taken the
    /// price itself passes neither, which only reports. False for unknown goods and for a refused payment.
    bool buy_goods(int in_goods_type, bool in_process_offline, bool in_pay_first);
    /// Reports currency that was spent on an action.
    bool goods_sub(int in_pay_type, double in_cost, const std::string& in_action, const std::string& in_detail);
    // Currency gained is not reported: these send nothing and change nothing.
    bool gold_add(double, const std::string&, const std::string&) { return true; }
    bool ruby_add(double, const std::string&, const std::string&) { return true; }
    /// Nothing to clear: a purchase's wait ends by itself with its answer or with going offline.
    bool reset() { return true; }
};

} // namespace packbound::logic::shop
