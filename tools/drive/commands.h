#pragma once

#include "engine/runtime/json.h"
#include "tools/drive/driver.h"

namespace packbound::drive {

// Carries out one line of the driver's protocol (docs/driver.md) and gives its answer.
engine::json run_command(driver& in_game, const std::string& in_line);

} // namespace packbound::drive
