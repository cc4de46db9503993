#include "game/logic/util/user_currency.h"

#include <algorithm>

#include "game/logic/util/text_format.h"

namespace packbound::UserCurrency {

std::string thousandsSeperate(double in_price, std::string_view in_separator) {
    constexpr std::size_t GROUP = 3;
    std::string text = to_text(in_price);
    if (in_price < 0) return text;
    for (std::size_t end = std::min(text.find('.'), text.size()); end > GROUP; end -= GROUP) {
        text.insert(end - GROUP, in_separator);
    }
    return text;
}

} // namespace packbound::UserCurrency
