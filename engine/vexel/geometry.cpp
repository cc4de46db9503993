/*
 * Carries rectangles through an affine map and inverts such maps.
 */
#include "engine/vexel/geometry.h"

namespace engine {

rect matrix::apply(const rect& in_rect) const {
    const point corner = apply(point{in_rect.x, in_rect.y});
    const point across{a * in_rect.width, b * in_rect.width};
    const point down{c * in_rect.height, d * in_rect.height};
    // A negative side moves the left or top edge: with a = -1, c = 0 and width 10, the box starts
    // 10 left of the mapped corner.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

matrix matrix::inverted() const {
    const double scale = determinant();
    if (scale == 0) {
        return {};
    }
    return {d / scale, -b / scale, -c / scale, a / scale, (c * ty - d * tx) / scale, (b * tx - a * ty) / scale};
}

} // namespace engine
