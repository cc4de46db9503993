#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/vexel/render/pixel_sheet.h"

namespace engine {

// A glyph's pixels on a shared page.
struct glyph_picture {
    // Null for a glyph without ink.
    std::shared_ptr<pixel_sheet> page;
    rect source;
    // In pixels from the pen on the baseline.
    rect box;
};

// One scalable face: it measures characters, and draws them on demand at the very size at which they are seen.
class vector_face {
public:
    // Glyphs are drawn for this many positions between two pixels, which keeps small text evenly spaced.
    static constexpr int PHASES = 3;

    // Which picture of a character is wanted; lengths are in quarters of a pixel.
    struct request {
        char32_t character = 0;
        int size = 0;
        // How far the shape is grown, to lie beneath the plain one as its outline.
        int spread = 0;
        int phase = 0;

        auto operator<=>(const request&) const = default;
    };

    vector_face(const std::string& in_path, int in_index);
    ~vector_face();

    bool is_open() const;
    // How far a character moves the pen, in ems; none when the face lacks it.
    std::optional<double> advance(char32_t in_character);
    // The picture, drawn now if it was not before.
    glyph_picture picture(const request& in_request);
    // Rises when the pages are given up; pictures taken before stay valid, but keep their old page in memory.
    int generation() const { return generation_; }

private:
    struct freetype;
    struct coverage;

    coverage rasterize(const request& in_request);
    glyph_picture store(const coverage& in_shape);
    void turn_page();

    std::unique_ptr<freetype> freetype_;
    std::unordered_map<char32_t, std::optional<double>> advances_;
    std::map<request, glyph_picture> pictures_;
    std::shared_ptr<pixel_sheet> page_;
    int pages_ = 0;
    int generation_ = 0;
    // The page fills in rows: the next free place, and the height of the tallest glyph in the current row.
    int row_x_ = 0;
    int row_y_ = 0;
    int row_height_ = 0;
};

} // namespace engine
