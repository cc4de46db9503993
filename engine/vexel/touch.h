#pragma once

#include <algorithm>
#include <span>

#include "engine/runtime/event.h"
#include "engine/vexel/geometry.h"

namespace engine {

class display_object;

enum class touch_phase { hover, began, moved, ended };

// One step of the finger. A press stays with the node it began on and bubbles from there to the stage.
struct touch_event {
    touch_phase phase = touch_phase::hover;
    // Where the finger is, and where it was before, in stage units.
    point position;
    point previous;
    // The press was taken away (the window lost the focus) rather than lifted.
    bool cancelled = false;
    // The touched node, then its ancestors as they were when the press began.
    std::span<display_object* const> path;

    // The touched node.
    display_object* target() const { return path.empty() ? nullptr : path.front(); }
    // Whether the touch is on that node or inside it. False in the notice that tells a node the pointer has left it.
    bool is_on(const display_object* in_node) const {
        return std::find(path.begin(), path.end(), in_node) != path.end();
    }
};

inline constexpr event<const touch_event&> TOUCH{"touch"};

} // namespace engine
