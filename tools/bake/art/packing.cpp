/*
 * Turns drawings into pictures of whole pixels and lays them out on one shared page. A cutout
 * comes from framed or trimmed, which fix its area and pixel size while x and y stay 0; pack_page
 * then renders the cutouts, keeps one picture for those that look alike, tries several page widths
 * through try_width and writes each place back into the cutouts. Drawing, area and size must
 * therefore be settled before pack_page runs.
 */
#include "tools/bake/art/packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int BORDER = 1;

// At least one pixel, so that 0.2 gives 1 and no picture has an empty side; the upper limit keeps
// the cast within an int.
int whole_pixels(double in_pixels) { return static_cast<int>(std::clamp(std::round(in_pixels), 1.0, 1e6)); }

/// The height that the rectangles need on a page of that width, or nothing when they do not fit.
std::optional<int> try_width(std::vector<stbrp_rect>& out_rects, int in_width) {
    std::vector<stbrp_node> nodes(in_width);
    stbrp_context context;
    stbrp_init_target(&context, in_width, canvas::MAX_SIDE, nodes.data(), in_width);
    // Each run overwrites x and y in the rectangles, so they hold the layout of the latest width
    // tried.
    if (stbrp_pack_rects(&context, out_rects.data(), static_cast<int>(out_rects.size())) == 0) return std::nullopt;
    int height = 1;
    for (const stbrp_rect& each : out_rects) height = std::max(height, each.y + each.h);
    return height;
}

/// Copies of one drawing made in different places differ by rounding only.
bool look_alike(const canvas& in_a, const canvas& in_b) {
    constexpr int TOLERANCE = 4;
    if (in_a.width() != in_b.width() || in_a.height() != in_b.height()) return false;
    for (int y = 0; y < in_a.height(); ++y) {
        for (int x = 0; x < in_a.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](const canvas& in_picture) {
                    return static_cast<int>(in_picture.pixel(x, y) >> shift & 0xff);
                };
                if (std::abs(channel(in_a) - channel(in_b)) > TOLERANCE) return false;
            }
        }
    }
    return true;
}

} // namespace

cutout cutout::framed(std::string in_name, node in_drawing, point in_size, double in_pixels_per_unit) {
    return {std::move(in_name),
            std::move(in_drawing),
            {0, 0, in_size.x, in_size.y},
            whole_pixels(in_size.x * in_pixels_per_unit),
            whole_pixels(in_size.y * in_pixels_per_unit)};
}

cutout cutout::trimmed(std::string in_name, node in_drawing, double in_pixels_per_unit) {
    box area = bounds_of(in_drawing);
    area = (area.empty() ? box{0, 0, 0, 0} : area).grown(1 / in_pixels_per_unit);
    const int width = whole_pixels(std::ceil(area.width() * in_pixels_per_unit));
    const int height = whole_pixels(std::ceil(area.height() * in_pixels_per_unit));
    // Rounding up to whole pixels widens the area to match, which keeps the scale even: 10.4 units
    // at 1.5 are 15.6 pixels, so the width becomes 16 and the area 10.67 units.
    area.right = area.left + width / in_pixels_per_unit;
    area.bottom = area.top + height / in_pixels_per_unit;
    return {std::move(in_name), std::move(in_drawing), area, width, height};
}

canvas cutout::render() const {
    canvas picture(width, height);
    // The move is applied first and brings the area's corner to the origin; the scale then fills
    // the picture.
    picture.paint(drawing,
                  matrix::scale(width / area.width(), height / area.height()) * matrix::move({-area.left, -area.top}));
    return picture;
}

void cutout::add_to(digest& out_digest) const {
    out_digest.add(name);
    for (const double value : {area.left, area.top, area.right, area.bottom, width * 1.0, height * 1.0})
        out_digest.add(value);
    add_to_digest(drawing, out_digest);
}

std::string pack_page(std::vector<cutout>& out_cutouts, double in_pixels_per_unit) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int widest = 4;
    // Frames that look alike share their pixels: an effect has dozens of the same spark.
    std::vector<canvas> pictures;
    std::vector<std::size_t> picture_of;
    for (const cutout& each : out_cutouts) {
        const canvas picture = each.render();
        const auto same = std::find_if(pictures.begin(), pictures.end(),
                                       [&](const canvas& in_known) { return look_alike(in_known, picture); });
        // Taken before the push below: for a new picture this is the old count, which is the index
        // that it and its rectangle are about to get.
        picture_of.push_back(same - pictures.begin());
        if (same != pictures.end()) continue;
        pictures.push_back(picture);
        rects.push_back({0, each.width + 2 * BORDER, each.height + 2 * BORDER, 0, 0, 0});
        area += 1.0 * rects.back().w * rects.back().h;
        widest = std::max(widest, rects.back().w);
    }
    // Of a few widths, take the one that wastes least.
    int best_width = 0;
    int best_height = 0;
    // A stretch of 0 falls back to the widest rectangle, and 100 soon runs into the side limit.
    // For an area of 10000 the others try 80, 100, 110, 125 and 150 pixels.
    for (const double stretch : {0.0, 0.8, 1.0, 1.1, 1.25, 1.5, 100.0}) {
        const int width = std::min(std::max(widest, whole_pixels(std::sqrt(area) * stretch)), canvas::MAX_SIDE);
        const auto height = try_width(rects, width);
        if (height && (best_width == 0 || width * *height < best_width * best_height)) {
            best_width = width;
            best_height = *height;
        }
    }
    if (best_width == 0) fail("the frames do not fit 4096 x 4096 pixels; lower ppu= or make some loose pictures");
    // The loop may have ended on another width, so pack again to bring back the positions that
    // belong to the best one.
    try_width(rects, best_width);

    canvas page(best_width, best_height);
    for (std::size_t i = 0; i < rects.size(); ++i) page.stamp(pictures[i], rects[i].x + BORDER, rects[i].y + BORDER);
    for (std::size_t i = 0; i < out_cutouts.size(); ++i) {
        out_cutouts[i].x = rects[picture_of[i]].x + BORDER;
        out_cutouts[i].y = rects[picture_of[i]].y + BORDER;
    }
    return page.png(point{1.0 * best_width, 1.0 * best_height} * (1 / in_pixels_per_unit), in_pixels_per_unit);
}

} // namespace bake
