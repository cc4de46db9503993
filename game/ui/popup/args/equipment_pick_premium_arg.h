#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

/// The question before a paid premium pick of equipment.
struct equipment_pick_premium_arg {
    unsigned grade_type = 0;
    unsigned equipment_type = 0;
    /// Runs when the player confirms.
    engine::callback<> callback;
};

} // namespace packbound
