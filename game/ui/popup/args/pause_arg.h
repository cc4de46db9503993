#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

struct pause_arg {
    /// Resume, and leave the battle.
    engine::callback<> callback1;
    engine::callback<> callback2;
};

} // namespace packbound
