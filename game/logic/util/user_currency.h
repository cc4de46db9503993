#pragma once

#include <string>
#include <string_view>

namespace packbound::UserCurrency {

/// An amount as the player reads it: 1234567 gives "1,234,567". Amounts under 1000, negative ones too, are not grouped.
std::string thousandsSeperate(double in_price, std::string_view in_local_correct_comma = ",");

} // namespace packbound::UserCurrency
