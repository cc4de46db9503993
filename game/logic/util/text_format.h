#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/runtime/numbers.h"

namespace packbound {

/// A value as it stands in a text; numbers are plain decimals such as "3" and "2.5".
inline std::string to_text(double in_value) { return engine::number_text(in_value); }
inline std::string to_text(std::string_view in_text) { return std::string(in_text); }
std::string to_text(std::integral auto in_value) { return std::to_string(in_value); }

/// Replaces the first "{n}" of the text; a text without that marker stays as it is.
inline void fill_marker(std::string& out_text, int in_marker, std::string_view in_value) {
    const char marker[] = {'{', static_cast<char>('0' + in_marker), '}'};
    const std::size_t at = out_text.find(marker, 0, sizeof marker);
    if (at != std::string::npos) out_text.replace(at, sizeof marker, in_value);
}

/// Puts the values, texts or numbers, in place of "{0}", "{1}" and so on.
template <class... Values> std::string fill_text(std::string in_text, const Values&... in_values) {
    [[maybe_unused]] int marker = 0;
    (fill_marker(in_text, marker++, to_text(in_values)), ...);
    return in_text;
}

} // namespace packbound
