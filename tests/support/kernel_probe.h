#pragma once

#include "game/logic/game/game_manager.h"

namespace packbound {

struct kernel_probe {
    /// The kernel's next start changes to no stage, so a test brings up only what it asks for.
    static void start_on_no_stage() { game_manager::getInstance().first_stage_id_ = 0; }
};

} // namespace packbound
