#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

/// The question before a paid pick of a cube.
struct cube_pick_confirm_arg {
    int grade_type = 0;
    /// Runs when the player confirms.
    engine::callback<> callback;
};

} // namespace packbound
