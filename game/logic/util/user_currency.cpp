#include "game/logic/util/user_currency.h"

#include "game/logic/util/text_format.h"

namespace packbound {

std::string UserCurrency::thousandsSeperate(double in_price, std::string_view in_local_correct_comma) {
    constexpr std::size_t GROUP = 3;
    if (in_price < 1000) return to_text(in_price);
    const std::string text = to_text(in_price);
    // From the last character to the first, with the separator in front of every third.
    std::string result;
    for (std::size_t from_end = 0; from_end < text.size(); ++from_end) {
        if (from_end > 0 && from_end % GROUP == 0) result.insert(0, in_local_correct_comma);
        result.insert(result.begin(), text[text.size() - 1 - from_end]);
    }
    return result;
}

} // namespace packbound
