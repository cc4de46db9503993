#pragma once

namespace packbound {

/// A point, an offset or a vector in logical units.
struct position {
    double x = 0;
    double y = 0;

    bool operator==(const position&) const = default;
};

} // namespace packbound
