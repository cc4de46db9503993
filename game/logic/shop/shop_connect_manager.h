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
    /// Only a purchase's wait outlives a call, and it ends by itself with the answer or with going offline.
    bool reset() { return true; }

private:
    /// The answer step: the circle goes and the server's clock is read again.
    void finish_purchase();
    /// The circle goes, and the offline switch is no longer heard.
    void stop_waiting();

    /// A purchase's circle is up until its answer, or until going offline drops the request.
    bool is_waiting_ = false;
};

} // namespace packbound::logic::shop
