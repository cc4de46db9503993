#pragma once

#include <string_view>

namespace engine {

// Takes the first character off a text that is not empty; a broken sequence gives U+FFFD.
inline char32_t take_character(std::string_view& io_text) {
    constexpr char32_t BROKEN = 0xFFFD;
    const auto lead = static_cast<unsigned char>(io_text.front());
    io_text.remove_prefix(1);
    if (lead < 0xC0) {
        return lead < 0x80 ? lead : BROKEN;
    }
    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        if (io_text.empty() || (io_text.front() & 0xC0) != 0x80) {
            return BROKEN;
        }
        character = character << 6 | (io_text.front() & 0x3F);
        io_text.remove_prefix(1);
    }
    return character;
}

// How many characters a text holds.
inline int count_characters(std::string_view in_text) {
    int count = 0;
    for (; !in_text.empty(); ++count) {
        take_character(in_text);
    }
    return count;
}

} // namespace engine
