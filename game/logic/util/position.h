#pragma once

namespace packbound::logic::util {

/// A point, an offset or a vector in logical units.
struct position {
    double x = 0;
    double y = 0;

    bool operator==(const position&) const = default;
};

} // namespace packbound::logic::util

namespace packbound {
using logic::util::position;
}
