#pragma once

namespace engine {

// Recolours a node and everything in it. A plain value: set it on the node again to change it.
struct color_filter {
    // Drains the colour.
    bool gray = false;
    // Added to red, green and blue: -1 is a black silhouette, 1 a white one.
    double brightness = 0;

    bool operator==(const color_filter&) const = default;
};

inline constexpr color_filter GRAY_FILTER{.gray = true};

} // namespace engine
