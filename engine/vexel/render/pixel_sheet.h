#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vexel/geometry.h"

namespace engine {

// What the first bytes of a picture file tell.
struct picture_header {
    int width = 0;
    int height = 0;
    // The size in logical units.
    point size;

    // None when the bytes are neither PNG nor JPEG.
    static std::optional<picture_header> read(std::string_view in_file);
};

// The pixels behind textures and glyphs. A file stays encoded until the renderer first needs it.
class pixel_sheet : public std::enable_shared_from_this<pixel_sheet> {
public:
    // Colour sheets have four bytes a pixel, coverage sheets two equal ones; alpha is premultiplied in both.
    enum class layout { color, coverage };

    pixel_sheet(const picture_header& in_header, std::string_view in_file, std::string in_name);
    // A transparent sheet to be written into.
    pixel_sheet(int in_width, int in_height, layout in_layout);
    pixel_sheet(const pixel_sheet&) = delete;
    pixel_sheet& operator=(const pixel_sheet&) = delete;
    ~pixel_sheet();

    int width() const { return width_; }
    int height() const { return height_; }
    // The size of one pixel in texture coordinates.
    point texel() const { return texel_; }
    layout format() const { return layout_; }
    int row_bytes() const { return width_ * (layout_ == layout::color ? 4 : 2); }

    // Copies straight red, green, blue and alpha over the whole of a colour sheet.
    void write_colors(const std::uint8_t* in_rgba);
    // Copies one byte a pixel into an area of a coverage sheet.
    void write_coverage(int in_x, int in_y, int in_width, int in_height, const std::uint8_t* in_coverage);

    // All pixels; a file is decoded into the scratch buffer. A broken one is reported and comes out transparent.
    const std::uint8_t* pixels(std::vector<std::uint8_t>& out_scratch) const;
    // The rows written since the renderer last took them, as first and one past the last.
    bool has_changed_rows() const { return changed_rows_.second > changed_rows_.first; }
    std::pair<int, int> take_changed_rows();

    static std::int64_t live_bytes();

private:
    int width_;
    int height_;
    point texel_;
    layout layout_;
    std::string name_;
    std::string file_;
    std::vector<std::uint8_t> pixels_;
    std::pair<int, int> changed_rows_;
};

} // namespace engine
