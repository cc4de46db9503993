/*
 * Builds outlines as lists of segments and measures them under affine transforms. Most builders
 * draw with a pen, which knows its current point and where the contour began; the SVG reader
 * drives the same pen from text, and cairo supplies the contours of letters. Coordinates have y
 * pointing down, and angles run clockwise from the top. The resulting paths are plain values that
 * own their points.
 */
#include "tools/bake/art/geometry.h"

#include "tools/bake/source.h"

#include <cairo.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double RADIANS = std::numbers::pi / 180;
/// How far along its tangents a cubic curve's handles lie to make a quarter circle.
constexpr double QUARTER_CIRCLE = 0.5523;

/// Draws a path step by step.
struct pen {
    path drawn;

    // Each kind of segment keeps its end in the last of its three points, so the position needs no
    // look at the kind. An empty path stands at the origin.
    point position() const { return drawn.empty() ? point{} : drawn.back().points[2]; }
    void move(point in_to) { drawn.push_back({segment::move, {in_to, in_to, start = in_to}}); }
    // A line on an empty path becomes a move, which lets rectangles and stars draw their first
    // corner like the others.
    void line(point in_to) {
        if (drawn.empty()) return move(in_to);
        drawn.push_back({segment::line, {in_to, in_to, in_to}});
    }
    void curve(point in_a, point in_b, point in_to) { drawn.push_back({segment::curve, {in_a, in_b, in_to}}); }
    /// A curve drawn towards one point: a parabola, or a quarter ellipse with QUARTER_CIRCLE.
    void bend(point in_towards, point in_to, double in_pull = 2.0 / 3) {
        // With the default pull this is the exact cubic form of a quadratic curve. From (0, 0)
        // towards (3, 0) to (3, 3) the handles are (2, 0) and (3, 1).
        curve(position() + (in_towards - position()) * in_pull, in_to + (in_towards - in_to) * in_pull, in_to);
    }
    path close() {
        // The closing segment ends at the contour's start, so a relative command after it counts
        // from there.
        drawn.push_back({segment::close, {start, start, start}});
        return drawn;
    }

    point start{};
};

class svg_reader {
public:
    explicit svg_reader(std::string_view in_data) : rest_(in_data) {}

    path read() {
        char command = 0;
        // The command is remembered, so numbers without a letter repeat it. Further pairs after a
        // move are lines: "M0 0 10 0 10 10" gives one move and two lines.
        while (skip_separators()) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                fail("a number follows Z in a path");
            }
            // Fixed once per command: all points of a relative curve count from where the curve
            // begins, not from one another.
            origin_ = std::islower(static_cast<unsigned char>(command)) ? pen_.position() : point{};
            step(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
        }
        if (pen_.drawn.empty()) fail("the path is empty");
        return pen_.drawn;
    }

private:
    void step(char in_command) {
        const point here = pen_.position();
        // Mirrors the previous curve's last handle in the current point, for T and S. At (10, 0) a
        // handle at (8, 3) gives (12, -3); without a handle the result is the current point
        // itself. The reset that follows makes any command other than a curve end the chain.
        const point reflected = here + (here - handle_.value_or(here));
        handle_.reset();
        if (in_command == 'M') {
            pen_.move(next_point());
        } else if (in_command == 'L') {
            pen_.line(next_point());
        } else if (in_command == 'H') {
            pen_.line({origin_.x + next_number(), here.y});
        } else if (in_command == 'V') {
            pen_.line({here.x, origin_.y + next_number()});
        } else if (in_command == 'Q' || in_command == 'T') {
            handle_ = in_command == 'Q' ? next_point() : reflected;
            pen_.bend(*handle_, next_point());
        } else if (in_command == 'C' || in_command == 'S') {
            // Reading consumes the text, so the handles must be taken in this order, before the
            // end point.
            const point first = in_command == 'C' ? next_point() : reflected;
            handle_ = next_point();
            pen_.curve(first, *handle_, next_point());
        } else if (in_command == 'Z') {
            pen_.close();
        } else {
            fail("a path has an unknown command");
        }
    }

    bool skip_separators() {
        // With nothing but separators left the search answers npos; the minimum turns that into
        // the remaining length, and the text becomes empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,"), rest_.size()));
        return !rest_.empty();
    }

    double next_number() {
        skip_separators();
        double value = 0;
        // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
        // then -5 without a separator.
        const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (result.ec != std::errc()) fail("a path lacks a number before '" + std::string(rest_.substr(0, 12)) + "'");
        rest_.remove_prefix(static_cast<std::size_t>(result.ptr - rest_.data()));
        return value;
    }

    // Braces evaluate from left to right, which guarantees that x is read before y; function
    // arguments would not.
    point next_point() { return origin_ + point{next_number(), next_number()}; }

    std::string_view rest_;
    pen pen_;
    point origin_;
    std::optional<point> handle_;
};

} // namespace

point polar(double in_radius, double in_degrees) {
    // The negated cosine puts 0 degrees at the top, and 90 degrees lies to the right: polar(2, 90)
    // is (2, 0).
    return {in_radius * std::sin(in_degrees * RADIANS), -in_radius * std::cos(in_degrees * RADIANS)};
}

matrix matrix::turn(double in_degrees) {
    const double cosine = std::cos(in_degrees * RADIANS);
    const double sine = std::sin(in_degrees * RADIANS);
    return {cosine, sine, -sine, cosine, 0, 0};
}

matrix matrix::operator*(const matrix& in_first) const {
    // The first transform's offset must itself pass through this one, including its scale and
    // turn.
    const point origin = *this * point{in_first.x0, in_first.y0};
    return {xx * in_first.xx + xy * in_first.yx,
            yx * in_first.xx + yy * in_first.yx,
            xx * in_first.xy + xy * in_first.yy,
            yx * in_first.xy + yy * in_first.yy,
            origin.x,
            origin.y};
}

// The square root of the area's growth, one number for uneven scales too: scale(2, 8) gives 4. The
// absolute value keeps a mirrored matrix, whose determinant is negative, from giving NaN.
double matrix::magnification() const { return std::sqrt(std::abs(xx * yy - xy * yx)); }

box bounds_of(const path& in_path, const matrix& in_transform) {
    constexpr int CURVE_SAMPLES = 12;
    box bounds;
    point from;
    for (const segment& each : in_path) {
        const auto& [a, b, to] = each.points;
        // A straight segment is sampled only at its end, where t is 1 and the other points weigh
        // nothing. A curve gets twelve samples; its start was already added as the end of the
        // segment before.
        for (int i = each.kind == segment::curve ? 1 : CURVE_SAMPLES; i <= CURVE_SAMPLES; ++i) {
            const double t = static_cast<double>(i) / CURVE_SAMPLES;
            const double u = 1 - t;
            const point p =
                in_transform * (from * (u * u * u) + a * (3 * u * u * t) + b * (3 * u * t * t) + to * (t * t * t));
            bounds.add({p.x, p.y, p.x, p.y});
        }
        from = to;
    }
    return bounds;
}

path svg_path(std::string_view in_data) { return svg_reader(in_data).read(); }

path symmetric_path(const path& in_half) {
    const auto mirrored = [](point p) { return point{-p.x, p.y}; };
    // The half must not be empty and should begin with a move, whose point becomes the start to
    // which the outline closes.
    pen outline{in_half, in_half.front().points[2]};
    // A half that ends off the axis is joined to its image by a straight line across.
    if (outline.position().x != 0) outline.line(mirrored(outline.position()));
    // Walks the half backwards, so each segment's target is the mirrored end of the one before it,
    // and a curve's handles change places. The half (0, 0), (5, 0), (5, 10) goes on to (-5, 10),
    // (-5, 0) and back to the start.
    for (std::size_t i = in_half.size() - 1; i > 0; --i) {
        const segment& each = in_half[i];
        const point to = mirrored(in_half[i - 1].points[2]);
        if (each.kind == segment::curve)
            outline.curve(mirrored(each.points[1]), mirrored(each.points[0]), to);
        else
            outline.line(to);
    }
    return outline.close();
}

path rect_path(const box& in_box, double in_radius) {
    // Limits the radius to half the shorter side, so that neighbouring corners cannot overlap: a
    // 10 by 4 box with radius 5 gets 2. A negative radius counts as 0 and leaves sharp corners.
    const double r = std::max(0.0, std::min({in_radius, in_box.width() / 2, in_box.height() / 2}));
    const auto [left, top, right, bottom] = in_box;
    pen outline;
    const auto corner = [&](point from, point tip, point to) {
        outline.line(from);
        if (r > 0) outline.bend(tip, to, QUARTER_CIRCLE);
    };
    // Runs clockwise from the top right; the lines between corners come from the first step of
    // each corner.
    corner({right - r, top}, {right, top}, {right, top + r});
    corner({right, bottom - r}, {right, bottom}, {right - r, bottom});
    corner({left + r, bottom}, {left, bottom}, {left, bottom - r});
    corner({left, top + r}, {left, top}, {left + r, top});
    return outline.close();
}

path oval_path(point in_centre, point in_radii) {
    // A square of side 2 with radius 1 is all corners, so it is a circle around the origin.
    // Stretching the handles along with the ends keeps the curves' shape, and the scale applies
    // before the move.
    path circle = rect_path({-1, -1, 1, 1}, 1);
    const matrix stretch = matrix::move(in_centre) * matrix::scale(in_radii.x, in_radii.y);
    for (segment& each : circle) {
        for (point& p : each.points) p = stretch * p;
    }
    return circle;
}

path blob_path(const std::vector<point>& in_points) {
    pen outline;
    // The outline passes through the midpoints between neighbours and only bends towards the given
    // points, which joins the curves smoothly. For (0, 0), (4, 0), (4, 4), (0, 4) it starts at (0,
    // 2) and bends towards (0, 0) to reach (2, 0). The list must not be empty.
    outline.move((in_points.back() + in_points.front()) * 0.5);
    for (std::size_t i = 0; i < in_points.size(); ++i) {
        outline.bend(in_points[i], (in_points[i] + in_points[(i + 1) % in_points.size()]) * 0.5);
    }
    return outline.close();
}

path star_path(point in_centre, double in_outer, double in_inner, int in_points) {
    pen outline;
    for (int i = 0; i < in_points * 2; ++i) {
        // Tips and notches alternate, beginning with a tip at the top. Five points give ten
        // corners, 36 degrees apart.
        outline.line(in_centre + polar(i % 2 == 0 ? in_outer : in_inner, 180.0 * i / in_points));
    }
    return outline.close();
}

path puff_path(point in_centre, point in_radii, int in_bumps) {
    // More bumps make shallower ones. With 8 bumps the depth is 0.25, so the valleys lie at 0.825
    // of the radii and the handles at 1.1.
    const double depth = std::min(0.45, 2.0 / std::max(in_bumps, 1));
    const auto place = [&](double radius, double bump) {
        // The half step back centres the first bump on the top, with valleys at whole numbers on
        // either side.
        const point p = polar(radius, 360 * (bump - 0.5) / in_bumps);
        return in_centre + point{p.x * in_radii.x, p.y * in_radii.y};
    };
    pen outline;
    outline.move(place(1 - depth * 0.7, 0));
    for (int i = 0; i < in_bumps; ++i) {
        outline.curve(place(1 + depth * 0.4, i + 0.12), place(1 + depth * 0.4, i + 0.88),
                      place(1 - depth * 0.7, i + 1));
    }
    return outline.close();
}

path arc_path(point in_centre, double in_radius, double in_from, double in_to) {
    constexpr int PIECES = 8;
    const double sweep = (in_to - in_from) / PIECES;
    pen line;
    line.move(in_centre + polar(in_radius, in_from));
    for (int i = 1; i <= PIECES; ++i) {
        // The tangents at both ends of a piece meet at this larger radius, so neighbouring pieces
        // join without a kink. A full circle has pieces of 45 degrees and a factor of 1 /
        // cos(22.5°), about 1.08. The path stays open.
        line.bend(in_centre + polar(in_radius / std::cos(sweep / 2 * RADIANS), in_from + sweep * (i - 0.5)),
                  in_centre + polar(in_radius, in_from + sweep * i));
    }
    return line.drawn;
}

path text_path(const std::string& in_text, point in_centre, double in_size) {
    constexpr double TRACED_SIZE = 256; // large, so that the font's pixel grid leaves no mark
    constexpr double HALF_CAPITAL_HEIGHT = 0.37;
    // The tiny surface is only there to obtain a context; the text is traced as a path and no
    // pixel is painted.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    cairo_select_font_face(context, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, TRACED_SIZE);
    cairo_text_extents_t extents{};
    cairo_text_extents(context, in_text.c_str(), &extents);
    // Half the advance to the left centres the text sideways. The baseline lies 0.37 of the size
    // below the centre, which centres capitals vertically.
    cairo_move_to(context, -extents.x_advance / 2, TRACED_SIZE * HALF_CAPITAL_HEIGHT);
    cairo_text_path(context, in_text.c_str());
    cairo_path_t* traced = cairo_copy_path(context);

    pen letters;
    // Each element is a header followed by its points, and the length counts the header too, so
    // point 1 is the first. Cairo puts a move after each closed contour; the last of these would
    // draw nothing and is dropped after the loop.
    for (int i = 0; i < traced->num_data; i += traced->data[i].header.length) {
        const cairo_path_data_t* step = traced->data + i;
        const auto nth = [&](int n) {
            return in_centre + point{step[n].point.x, step[n].point.y} * (in_size / TRACED_SIZE);
        };
        if (step->header.type == CAIRO_PATH_MOVE_TO)
            letters.move(nth(1));
        else if (step->header.type == CAIRO_PATH_LINE_TO)
            letters.line(nth(1));
        else if (step->header.type == CAIRO_PATH_CURVE_TO)
            letters.curve(nth(1), nth(2), nth(3));
        else
            letters.close();
    }
    while (!letters.drawn.empty() && letters.drawn.back().kind == segment::move) letters.drawn.pop_back();
    // The pen holds copies of the points, so cairo's path can go before the letters are returned.
    cairo_path_destroy(traced);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return letters.drawn;
}

} // namespace bake
