#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

inline constexpr double PI = 3.14159265358979323846;

// Halves go up, also below zero.
inline double round(double in_value) { return std::floor(in_value + 0.5); }

// Drops the fraction. Not-a-number gives 0, and what does not fit gives the nearest that does.
template <class Integer> constexpr Integer to_integer(double in_value) {
    using limits = std::numeric_limits<Integer>;
    if (in_value != in_value) return 0;
    if (in_value <= static_cast<double>(limits::min())) return limits::min();
    if (in_value >= static_cast<double>(limits::max())) return limits::max();
    return static_cast<Integer>(in_value);
}
constexpr int to_int(double in_value) { return to_integer<int>(in_value); }
constexpr std::int64_t to_int64(double in_value) { return to_integer<std::int64_t>(in_value); }

// The shortest text that reads back as the same number: "3", "0.25".
std::string number_text(double in_value);
// With exactly that many decimals.
std::string fixed_text(double in_value, int in_decimals);
// Reads a whole text, but for spaces around it, as a finite decimal number.
double parse_number(std::string_view in_text, double in_fallback = 0);

} // namespace engine
