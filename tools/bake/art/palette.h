#pragma once

#include "tools/bake/source.h"

#include <map>

namespace bake {

struct color {
    double red = 0, green = 0, blue = 0, alpha = 1;

    bool operator==(const color&) const = default;
};

inline constexpr color INK{0x2b / 255.0, 0x1d / 255.0, 0x33 / 255.0};

struct gradient {
    color top;
    color bottom;

    bool is_opaque() const { return top.alpha == 1 && bottom.alpha == 1; }
};

/// The `from>to` words of each call around a shape, outermost first.
using recolorings = std::vector<std::vector<assignment>>;

/// The named gradients, and the reader of colour words such as `red+`, `gold:none` or `#f80/.5`.
class palette {
public:
    palette();

    /// Reads `color NAME TOP [BOTTOM]`.
    void define(const words& in_parts);
    gradient resolve(std::string_view in_word, const recolorings& in_recolorings = {}) const;

private:
    gradient resolve(std::string_view in_word, const recolorings& in_recolorings, std::size_t in_depth) const;

    std::map<std::string, gradient, std::less<>> colors_;
};

} // namespace bake
