/*
 * Splits a text into fields and reads them strictly as numbers, with 0 or nothing for a field that
 * does not fit.
 */
#include "game/logic/network/reply.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace packbound::logic::network {

reply::reply(std::string_view in_text, char in_separator) {
    // "a||b" gives "a", "" and "b", so an empty field keeps the positions after it.
    for (std::size_t end; (end = in_text.find(in_separator)) != std::string_view::npos;
         in_text.remove_prefix(end + 1)) {
        fields_.emplace_back(in_text.substr(0, end));
    }
    fields_.emplace_back(in_text);
}

std::optional<double> reply::number(std::size_t in_index) const {
    const std::string field = text(in_index);
    const char* end = field.data() + field.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The whole field has to be consumed: "12x" gives nothing, not 12.
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int reply::integer(std::size_t in_index) const {
    const double value = number(in_index).value_or(0);
    // The range is tested before the cast, which is undefined for a double that an int cannot
    // hold.
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

int whole_number(const reply& in_reply, std::size_t in_index) {
    const double value = in_reply.number(in_index).value_or(0);
    return value == std::trunc(value) ? in_reply.integer(in_index) : 0;
}

} // namespace packbound::logic::network
