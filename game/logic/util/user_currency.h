#pragma once

#include <string>
#include <string_view>

namespace packbound {

/// How amounts are written for the player; it only holds static functions.
class UserCurrency {
public:
    UserCurrency() = delete;

    /// An amount as the player reads it: 1234567 gives "1,234,567". Amounts under 1000, negative ones too, are not
    /// grouped.
    static std::string thousandsSeperate(double in_price, std::string_view in_local_correct_comma = ",");
};

} // namespace packbound
