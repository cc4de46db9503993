#pragma once

#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_enum.h"

namespace packbound {

struct kernel_probe {
    /// Takes the login stage out of the stages that the kernel's start builds, so that its change to the login finds
    /// none and a test brings up only what it asks for. Call it once the registries are filled, before the kernel
    /// starts.
    static void leave_out_login() { registry::getInstance().stages.erase(stage_enum::ID_LOGIN); }
};

} // namespace packbound
