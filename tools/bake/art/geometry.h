#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct point {
    double x = 0;
    double y = 0;

    point operator+(point in_other) const { return {x + in_other.x, y + in_other.y}; }
    point operator-(point in_other) const { return {x - in_other.x, y - in_other.y}; }
    point operator*(double in_factor) const { return {x * in_factor, y * in_factor}; }
};

/// The point at that distance from the origin; 0 degrees is up.
point polar(double in_radius, double in_degrees);

/// An affine transform; `a * b` applies b first.
struct matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static matrix move(point in_by) { return {1, 0, 0, 1, in_by.x, in_by.y}; }
    static matrix scale(double in_x, double in_y) { return {in_x, 0, 0, in_y, 0, 0}; }
    static matrix turn(double in_degrees);

    matrix operator*(const matrix& in_first) const;
    point operator*(point in_p) const { return {xx * in_p.x + xy * in_p.y + x0, yx * in_p.x + yy * in_p.y + y0}; }
    /// The same transform with that point, not the origin, held still.
    matrix about(point in_centre) const { return move(in_centre) * *this * move(in_centre * -1); }
    double magnification() const;
    bool mirrors() const { return xx * yy < xy * yx; }
};

struct box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    bool empty() const { return left > right; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    box grown(double in_by) const { return {left - in_by, top - in_by, right + in_by, bottom + in_by}; }
    void add(const box& in_other) {
        *this = {std::min(left, in_other.left), std::min(top, in_other.top), std::max(right, in_other.right),
                 std::max(bottom, in_other.bottom)};
    }
};

/// A step of a path. A curve uses all three points, a move or a line only the last.
struct segment {
    enum { move, line, curve, close } kind;
    std::array<point, 3> points;
};

using path = std::vector<segment>;

box bounds_of(const path& in_path, const matrix& in_transform = {});

/// SVG path data, without arcs.
path svg_path(std::string_view in_data);
/// A half outline joined to its mirror image in x = 0.
path symmetric_path(const path& in_half);
path rect_path(const box& in_box, double in_radius);
path oval_path(point in_centre, point in_radii);
path blob_path(const std::vector<point>& in_points);
path star_path(point in_centre, double in_outer, double in_inner, int in_points);
path puff_path(point in_centre, point in_radii, int in_bumps);
path arc_path(point in_centre, double in_radius, double in_from, double in_to);
path text_path(const std::string& in_text, point in_centre, double in_size);

} // namespace bake
