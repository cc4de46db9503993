#pragma once

#include "tools/bake/art/figure.h"

#include <cairo.h>

#include <memory>

namespace bake {

/// A picture in memory, transparent at first.
class canvas {
public:
    static constexpr int MAX_SIDE = 4096;

    canvas(int in_width, int in_height);

    /// Paints a drawing; the transform leads from its units to pixels.
    void paint(const node& in_drawing, const matrix& in_to_pixels);
    /// Copies another picture in and repeats its edge pixels once all round, so that filtering finds no seam.
    void stamp(const canvas& in_other, int in_x, int in_y);

    /// Both formats carry the size in units in a comment.
    std::string png(point in_units, double in_pixels_per_unit) const;
    std::string jpeg(point in_units, double in_pixels_per_unit) const;

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    /// Premultiplied ARGB.
    std::uint32_t pixel(int in_x, int in_y) const { return row(in_y)[in_x]; }

private:
    std::uint32_t* row(int in_y) const;

    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace bake
