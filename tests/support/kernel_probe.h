#pragma once

#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_enum.h"

namespace packbound {

struct kernel_probe {
    /// Takes the login stage out of the stages that the kernel's start builds, so that its change to the login finds
    /// none and a test brings up only what it asks for. Call it once the registries are filled, before the kernel
    /// starts.
    static void leave_out_login() { registry::getInstance().stages.erase(stage_enum::ID_LOGIN); }

    /// Takes back the start's report of the login stage left out, which the test asked for.
    static void forget_missing_login() {
        const std::string missing = "no stage with id " + std::to_string(stage_enum::ID_LOGIN);
        std::vector<std::string> kept = engine::problems();
        engine::clear_problems();
        for (const std::string& problem : kept)
            if (problem != missing) engine::report_problem(problem);
    }
};

} // namespace packbound
