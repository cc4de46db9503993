#pragma once

#include "tools/bake/art/figure.h"

namespace bake {

/// What surrounds a shape statement and bears on its colours and outline.
struct shape_context {
    const palette* colors = nullptr;
    recolorings swaps;
    std::optional<gradient> tint;
    bool is_marking = false; ///< written directly in another shape's block
};

bool is_shape_keyword(std::string_view in_word);
/// Reads a shape statement from which the placing words have been taken.
shape read_shape(const words& in_parts, const shape_context& in_context);

} // namespace bake
