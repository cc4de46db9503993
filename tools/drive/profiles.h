#pragma once

#include <string_view>

namespace packbound::drive {

// Advances a new player's records to "early", "mid" or "late" through the game's own rules. False for any other name.
bool write_profile(std::string_view in_name);

// Counts every stage before this one as cleared, without their rewards.
void open_stage(int in_level, int in_stage);

} // namespace packbound::drive
