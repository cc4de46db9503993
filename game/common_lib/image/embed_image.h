#pragma once

#include <string_view>

namespace packbound {

/// The names of the pictures built into the program.
struct embed_image_name {
    static constexpr const char* bg_white = "bg_white";
};

/// The pictures built into the program: one white picture, which screens stretch and tint into plain rectangles.
struct embed_image {
    /// The white picture, as PNG data.
    static const std::string_view bg_white;
};

} // namespace packbound
