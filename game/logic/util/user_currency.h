#pragma once

#include <string>
#include <string_view>

namespace packbound::UserCurrency {

/// An amount as the player reads it: 1234567 gives "1,234,567". Negative amounts are not grouped.
std::string thousandsSeperate(double in_price, std::string_view in_separator = ",");

} // namespace packbound::UserCurrency
