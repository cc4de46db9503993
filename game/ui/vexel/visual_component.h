#pragma once

#include "engine/vexel/sprite.h"

namespace packbound::ui::vexel {

/// What a move of a visual component answers.
namespace visual_component_enum {
enum move_result : unsigned {
    MOVE_RESULT_FAIL, ///< it reached an end after recycling at least one line
    MOVE_RESULT_OK,
    MOVE_RESULT_FAIL_ALREADY_END, ///< it reached an end without recycling any
};
}

/// What a scrolling decorator can move.
class visual_component {
public:
    /// Shifts by whole units; one of the move results.
    virtual unsigned move(int in_x, int in_y) = 0;
    /// The sprite that stands for it, and the one that moves inside it (or null).
    virtual engine::sprite* sprite() const = 0;
    virtual engine::sprite* mask() const = 0;

protected:
    ~visual_component() = default;
};

} // namespace packbound::ui::vexel
