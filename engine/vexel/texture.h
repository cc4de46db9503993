#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/runtime/object.h"
#include "engine/vexel/geometry.h"

namespace engine {

class pixel_sheet;

// A picture, or a region of one, measured in logical units. Its pixels are decoded when first drawn and live as long
// as anything refers to them, so disposing a texture never harms a picture that shows it.
class texture : public object {
public:
    // From the bytes of a PNG or JPEG file, which may state its own pixels per unit. Null, and a reported problem,
    // when they are neither. The name is for tools and reports.
    static texture* from_bytes(std::string_view in_bytes, std::string in_name = {});
    // A rectangle of one colour, 0xRRGGBB.
    static texture* from_color(double in_width, double in_height, std::uint32_t in_color = 0xFFFFFF,
                               std::string in_name = {});
    // From rows of red, green, blue and alpha bytes, one pixel to the unit.
    static texture* from_pixels(int in_width, int in_height, std::span<const std::uint8_t> in_rgba,
                                std::string in_name = {});

    // Shows the pixels `in_source` of a sheet at a size in units.
    texture(std::shared_ptr<pixel_sheet> in_sheet, rect in_source, point in_size, std::string in_name);

    // A rectangle of this texture, given in its units, as a texture of its own.
    texture* region(const rect& in_area) const;

    // The size in logical units.
    double width() const { return box_.width; }
    double height() const { return box_.height; }
    const rect& box() const { return box_; }
    // The frame or file name.
    const std::string& name() const { return name_; }

    // The pixels behind it, and the part of them that it shows.
    const std::shared_ptr<pixel_sheet>& sheet() const { return sheet_; }
    const rect& source() const { return source_; }
    // The pixels of the sheet that an area of the texture shows.
    rect source_of(const rect& in_area) const;
    // Where the source lies in texture coordinates, laid out as a vertex's x, y, u and v with the place left 0: the
    // top-left corner, and the steps to the right and down. Worked out once, since the batcher wants them for every
    // quad of every frame.
    struct coordinates {
        std::array<float, 4> corner{};
        std::array<float, 4> across{};
        std::array<float, 4> down{};
    };
    const coordinates& source_coordinates() const { return source_coordinates_; }

    // The bytes that all live pictures take once decoded.
    static std::int64_t live_bytes();

private:
    std::shared_ptr<pixel_sheet> sheet_;
    rect source_;
    coordinates source_coordinates_;
    // At the origin, the size in logical units.
    rect box_;
    std::string name_;
};

} // namespace engine
