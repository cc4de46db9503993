#pragma once

#include "engine/vexel/display_object.h"
#include "game/logic/enums.h"

namespace packbound {

/// Where a node stands on the screen, in the design units that the tests' touches take.
inline engine::point middle_on_screen(const engine::display_object& in_node) {
    const engine::rect box = in_node.global_bounds();
    const double ratio = enums::RESOLUTION_RATIO();
    return {(box.x + box.width / 2) / ratio, (box.y + box.height / 2) / ratio};
}

/// A point at an offset, in design units, from a node's top left corner on the screen.
inline engine::point from_corner_on_screen(const engine::display_object& in_node, double in_dx, double in_dy) {
    const engine::point corner = in_node.local_to_global({0, 0});
    const double ratio = enums::RESOLUTION_RATIO();
    return {corner.x / ratio + in_dx, corner.y / ratio + in_dy};
}

} // namespace packbound
