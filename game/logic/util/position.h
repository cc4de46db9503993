#pragma once

namespace packbound::logic::util {

/// A point, an offset or a vector in logical units.
class position {
public:
    constexpr position(double in_x = 0, double in_y = 0) : x_(in_x), y_(in_y) {}

    constexpr double x() const { return x_; }
    constexpr void set_x(double in_x) { x_ = in_x; }
    constexpr double y() const { return y_; }
    constexpr void set_y(double in_y) { y_ = in_y; }

private:
    double x_ = 0;
    double y_ = 0;
};

} // namespace packbound::logic::util

namespace packbound {
using logic::util::position;
}
