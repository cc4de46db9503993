#pragma once

#include <span>

namespace packbound::tutorial {

/// What a step lets the player touch.
enum class step_mask {
    open,       ///< everything
    cover,      ///< nothing
    touch,      ///< nothing, but a touch anywhere goes on
    hole,       ///< the control that a screen has reported, under an arrow and in a circle
    hole_arrow, ///< the same without the circle
};

/// One step of a tutorial. Its members take effect in this order.
struct tutorial_step {
    static constexpr int KEEP_MESSAGE = -1;
    static constexpr int HIDE_MESSAGE = -2;
    static constexpr double WAIT = -1;

    step_mask mask = step_mask::open;
    /// The id of the guide's text.
    int message = KEEP_MESSAGE;
    /// What it asks of the screens (tutorial_enum::STATE_*), or 0.
    int request = 0;
    /// Milliseconds after which it goes on by itself.
    double advance_ms = WAIT;
};

/// One tutorial. The first step reports its start to analytics and the last one its completion.
struct tutorial_script {
    int type;
    const char* log_action;
    std::span<const tutorial_step> steps;
    /// It counts as done from its first step on, so it does not come again after the application was closed.
    bool is_recorded_at_start = true;
};

/// Null for a number that is no tutorial.
const tutorial_script* find_script(int in_type);

} // namespace packbound::tutorial
