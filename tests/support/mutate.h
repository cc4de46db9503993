#pragma once

#include "engine/runtime/json.h"

#include <random>
#include <string>

// The text with a few bytes changed, dropped or repeated, or cut off.
inline std::string mutate_bytes(std::string in_text, std::mt19937& in_random) {
    for (int edits = 1 + in_random() % 4; edits > 0 && !in_text.empty(); --edits) {
        const std::size_t at = in_random() % in_text.size();
        switch (in_random() % 4) {
        case 0: in_text[at] = static_cast<char>(in_random()); break;
        case 1: in_text.erase(at, in_random() % 8); break;
        case 2: in_text.insert(at, in_text.substr(at, in_random() % 32)); break;
        default: in_text.resize(at);
        }
    }
    return in_text;
}

// The tree with about one value in `in_odds` replaced by something that no save should hold.
inline engine::json mutate_values(const engine::json& in_value, std::mt19937& in_random, unsigned in_odds) {
    using engine::json;
    if (in_random() % in_odds == 0) {
        const json strange[] = {nullptr, -1,  0,  7,      999,  2147483647,    -2147483648.0,
                                1e300,   0.5, "", "text", true, json::array(), json::object()};
        return strange[in_random() % std::size(strange)];
    }
    if (!in_value.is_array() && !in_value.is_object()) return in_value;
    json copy = in_value.is_array() ? json::array() : json::object();
    for (const json& element : in_value.elements()) copy.push(mutate_values(element, in_random, in_odds));
    for (const auto& member : in_value.members()) copy.set(member.key, mutate_values(member.value, in_random, in_odds));
    return copy;
}
