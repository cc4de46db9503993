#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

struct pause_arg {
    /// Resume, and leave the battle.
    engine::callback<> callback1;
    engine::callback<> callback2;
    /// The run's result is paid and recorded already, so leaving loses nothing of it.
    bool is_result_kept = false;
};

} // namespace packbound
