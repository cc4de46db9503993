#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Where text sits in its box; `center` serves both axes.
enum class text_align { left, center, right, top, bottom };

// How a text is set.
struct text_format {
    // A registered bitmap font; any other name means the game's one bold vector face.
    std::string font;
    // The height of the em square, in logical units.
    double size = 24;
    // 0xRRGGBB; it tints a bitmap font.
    std::uint32_t color = 0;
    text_align halign = text_align::left;
    text_align valign = text_align::top;
    // Units added between lines, which are 1.3 sizes apart; a negative one tightens them, never to overlapping.
    double leading = 0;

    bool operator==(const text_format&) const = default;
};

} // namespace engine
