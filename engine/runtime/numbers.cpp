/*
 * Converts between doubles and text with charconv, which ignores the locale, so the decimal mark
 * is a point everywhere.
 */
#include "engine/runtime/numbers.h"

#include <charconv>

namespace engine {
namespace {

// The largest double has 309 digits before the point, so sign, point and 89 decimals still fit.
constexpr int LONGEST_NUMBER = 400;

} // namespace

std::string number_text(double in_value) {
    // Negative zero would otherwise come out as "-0".
    if (in_value == 0) return "0";
    const double size = std::abs(in_value);
    const auto format = size >= 1e-6 && size < 1e21 ? std::chars_format::fixed : std::chars_format::scientific;
    char digits[LONGEST_NUMBER];
    return {digits, std::to_chars(digits, digits + LONGEST_NUMBER, in_value, format).ptr};
}

std::string fixed_text(double in_value, int in_decimals) {
    char digits[LONGEST_NUMBER];
    return {digits,
            std::to_chars(digits, digits + LONGEST_NUMBER, in_value, std::chars_format::fixed, in_decimals).ptr};
}

double parse_number(std::string_view in_text, double in_fallback) {
    constexpr std::string_view SPACES = " \t\r\n";
    const std::size_t first = in_text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return in_fallback;
    const char* const end = in_text.data() + in_text.find_last_not_of(SPACES) + 1;
    double value = 0;
    const auto [stop, error] = std::from_chars(in_text.data() + first, end, value);
    // Anything left over rejects the text: "12px" gives the fallback, as do "inf" and "+5".
    return error == std::errc() && stop == end && std::isfinite(value) ? value : in_fallback;
}

} // namespace engine
