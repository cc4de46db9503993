#pragma once

#include "tools/bake/art/canvas.h"

namespace bake {

/// A drawing, the area of it that becomes a picture, and that picture's pixels within its page.
struct cutout {
    std::string name;
    node drawing;
    box area;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;

    /// Exactly that area, stretched a hair if need be to fill whole pixels.
    static cutout framed(std::string in_name, node in_drawing, point in_size, double in_pixels_per_unit);
    /// Just what is drawn, with a clear pixel all round.
    static cutout trimmed(std::string in_name, node in_drawing, double in_pixels_per_unit);

    canvas render() const;
    void add_to(digest& out_digest) const;
};

/// Gives each cutout its place on one page and answers that page as a PNG.
std::string pack_page(std::vector<cutout>& out_cutouts, double in_pixels_per_unit);

} // namespace bake
