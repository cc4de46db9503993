#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

/// The question before a premium pick paid with a card.
struct equipment_pick_premium_free_arg {
    /// Runs when the player confirms.
    engine::callback<> callback;
};

} // namespace packbound
