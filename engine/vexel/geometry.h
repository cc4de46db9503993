#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// A position; y grows downward.
struct point {
    double x = 0;
    double y = 0;

    bool operator==(const point&) const = default;
};

// An upright rectangle.
struct rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    point center() const { return {x + width / 2, y + height / 2}; }
    // True when it covers no area.
    bool is_empty() const { return width <= 0 || height <= 0; }
    // The edges count as inside.
    bool contains(point in_point) const {
        return in_point.x >= x && in_point.x <= right() && in_point.y >= y && in_point.y <= bottom();
    }
    // Larger by the margin on every side.
    rect grown(double in_margin) const {
        return {x - in_margin, y - in_margin, width + 2 * in_margin, height + 2 * in_margin};
    }
    // The smallest rectangle around both.
    rect united(const rect& in_other) const {
        const double left = std::min(x, in_other.x);
        const double top = std::min(y, in_other.y);
        return {left, top, std::max(right(), in_other.right()) - left, std::max(bottom(), in_other.bottom()) - top};
    }
    // What both cover; empty when they do not meet.
    rect clipped(const rect& in_other) const {
        const double left = std::max(x, in_other.x);
        const double top = std::max(y, in_other.y);
        return {left, top, std::max(0.0, std::min(right(), in_other.right()) - left),
                std::max(0.0, std::min(bottom(), in_other.bottom()) - top)};
    }
};

// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    // Scales, then turns clockwise by the radians, then moves.
    static matrix compose(point in_position, point in_scale, double in_radians) {
        if (in_radians == 0) {
            return {in_scale.x, 0, 0, in_scale.y, in_position.x, in_position.y};
        }
        const double cosine = std::cos(in_radians);
        const double sine = std::sin(in_radians);
        return {in_scale.x * cosine, in_scale.x * sine, -in_scale.y * sine,
                in_scale.y * cosine, in_position.x,     in_position.y};
    }
    // The map that applies the inner one first and then this one.
    matrix operator*(const matrix& in_inner) const {
        return {a * in_inner.a + c * in_inner.b,        b * in_inner.a + d * in_inner.b,
                a * in_inner.c + c * in_inner.d,        b * in_inner.c + d * in_inner.d,
                a * in_inner.tx + c * in_inner.ty + tx, b * in_inner.tx + d * in_inner.ty + ty};
    }
    // Where a point goes.
    point apply(point in_point) const {
        return {a * in_point.x + c * in_point.y + tx, b * in_point.x + d * in_point.y + ty};
    }
    // The upright box around where a rectangle goes.
    rect apply(const rect& in_rect) const;
    // How it scales areas; 0 when it flattens everything and has no inverse.
    double determinant() const { return a * d - b * c; }
    // The way back; the identity when there is none.
    matrix inverted() const;
};

} // namespace engine
