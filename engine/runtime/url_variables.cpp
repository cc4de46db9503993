/*
 * Reads and writes lists of names and values in the form a=1&b=2. `parse` splits the text at its
 * separators before it unescapes the parts, so an escaped & or = stays inside its name or value,
 * and `to_string` escapes both sides for the same reason. When a name occurs twice, `get` and
 * `set` go by the first.
 */
#include "engine/runtime/url_variables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/runtime/crypto.h"

namespace engine {
namespace {

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. A space becomes %20 and
// not a plus.
std::string escape(std::string_view in_text) {
    constexpr std::string_view UNRESERVED = "-_.~";
    std::string text;
    for (const char letter : in_text) {
        const auto code = static_cast<unsigned char>(letter);
        if ((code < 0x80 && std::isalnum(code)) || UNRESERVED.find(letter) != std::string_view::npos) {
            text += letter;
        } else {
            text += '%' + hex_encode({&letter, 1});
        }
    }
    return text;
}

std::string unescape(std::string_view in_text) {
    std::string text;
    for (std::size_t i = 0; i < in_text.size(); ++i) {
        // At the end of a text such as 100% `substr` gives an empty view, and the percent sign is
        // kept as it stands.
        const auto byte = in_text[i] == '%' ? hex_decode(in_text.substr(i + 1, 2)) : std::nullopt;
        if (byte && !byte->empty()) {
            text += *byte;
            i += 2;
        } else {
            text += in_text[i] == '+' ? ' ' : in_text[i];
        }
    }
    return text;
}

/// Takes the text before the separator, and the separator, off the front.
std::string_view take_until(std::string_view& in_text, char in_separator) {
    const std::string_view head = in_text.substr(0, in_text.find(in_separator));
    // Without a separator the head is the whole text, and `std::min` keeps the extra 1 from
    // reaching past the end: a=1 leaves 1, and a leaves nothing.
    in_text.remove_prefix(std::min(in_text.size(), head.size() + 1));
    return head;
}

} // namespace

url_variables::variable::variable(std::string in_name, double in_value) : name(std::move(in_name)) {
    // Fixed notation has no exponent, so 1e21 is written as 1 and 21 zeros. A double can need over
    // 300 characters this way, which the 400 hold.
    std::array<char, 400> digits;
    value.assign(digits.data(), std::to_chars(digits.begin(), digits.end(), in_value, std::chars_format::fixed).ptr);
}

url_variables url_variables::parse(std::string_view in_text) {
    url_variables result;
    while (!in_text.empty()) {
        std::string_view pair = take_until(in_text, '&');
        // Only the first = splits, so a=1=2 gives a the value 1=2; a pair without one gets an
        // empty value.
        const std::string_view name = take_until(pair, '=');
        result.add({unescape(name), unescape(pair)});
    }
    return result;
}

std::string url_variables::get(std::string_view in_name) const {
    const auto found =
        std::find_if(variables_.begin(), variables_.end(), [&](const variable& each) { return each.name == in_name; });
    return found == variables_.end() ? std::string() : found->value;
}

void url_variables::set(variable in_variable) {
    const auto found = std::find_if(variables_.begin(), variables_.end(),
                                    [&](const variable& each) { return each.name == in_variable.name; });
    if (found == variables_.end())
        add(std::move(in_variable));
    else
        found->value = std::move(in_variable.value);
}

std::string url_variables::to_string() const {
    std::string text;
    for (const variable& each : variables_) {
        // Each pair adds at least its =, so the text is empty only before the first.
        text += (text.empty() ? "" : "&") + escape(each.name) + '=' + escape(each.value);
    }
    return text;
}

} // namespace engine
