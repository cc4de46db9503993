#pragma once

#include "game/logic/shop/shop_enum.h"

namespace packbound::logic::shop {

/// The price of one purchase, fixed once made. The player pays `cost` and gets `value`; the other figures describe a
/// promotion.
struct cost_data {
    const unsigned pay_type = shop_enum::PAY_TYPE_GOLD;
    const unsigned value = 1;
    /// The value with the bonus; 0 without one.
    const unsigned add_value = 0;
    const unsigned add_type = shop_enum::SALE_UNIT_COUNT;
    const unsigned add_offset = 0;
    const double cost = 0;
    /// The cost on sale; 0 without one.
    const double sale_cost = 0;
    const unsigned sale_offset = 0;
};

/// A promotion's percent or amount, and the value or cost that results from it.
struct sale_data {
    unsigned sale_value = 0;
    unsigned result_value = 0;
};

} // namespace packbound::logic::shop
