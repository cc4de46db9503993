#pragma once

#include <string_view>
#include <vector>

#include "engine/vexel/geometry.h"
#include "engine/vexel/text_format.h"

namespace engine {

class bitmap_font;

// The height of a line of the vector face, and the depth of its baseline, in ems. Capitals and ideographs come out
// in the middle of the line.
inline constexpr double LINE_HEIGHT = 1.3;
inline constexpr double BASELINE = 1.02;

// What to lay out, and where.
struct text_request {
    std::string_view text;
    const text_format& format;
    // Null for the vector face.
    const bitmap_font* font = nullptr;
    point box;
    bool auto_scale = true;
    bool word_wrap = true;
    bool html = false;
};

// A text broken into lines and fitted to its box.
struct text_layout {
    struct letter {
        char32_t character = 0;
        std::uint32_t color = 0;
        // In ems.
        double advance = 0;
        // The pen, at the top of the line, in the field's units.
        point pen;
    };

    std::vector<letter> letters;
    // Characters that the font lacks; they are left out.
    std::vector<char32_t> missing;
    double size = 0;
    int lines = 0;
    // Around the lines; a blank that opens a line holds no letter and is left out.
    rect bounds;
    // Some of the text was dropped or runs out of the box.
    bool cut_off = false;
};

text_layout lay_out(const text_request& in_request);

} // namespace engine
