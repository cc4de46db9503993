#pragma once

#include "game/obj/reward/logic/reward_data.h"

#include <vector>

namespace packbound {

/// A lost floor of the bridge: what the party had gathered, the wave in which it fell, and the floor's revivals.
struct infinite_bridge_revival_arg {
    int gold = 0;
    int phase = 0;
    std::vector<obj::reward_data> reward_vec;
    int revival_count = -1;
};

/// A lost duel with the rebirth keeper, which has nothing to show.
struct infinite_bridge_rebirth_revival_arg {};

} // namespace packbound
