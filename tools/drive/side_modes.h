#pragma once

#include "engine/runtime/json.h"
#include "tools/drive/driver.h"

#include <string>

namespace packbound::drive {

// From the hub, enters a side mode through its own screens and pays as they pay. Throws std::runtime_error with the
// game's reason where it refuses.
void enter_side_mode(driver& in_game, const std::string& in_name, int in_index);
// Enters, then lets the team play that one run to its end, declining every revival: `won` and `seconds`.
engine::json fight_side_mode(driver& in_game, const std::string& in_name, int in_index);

} // namespace packbound::drive
