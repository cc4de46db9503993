#pragma once

#include "game/obj/reward/logic/reward_data.h"

#include <vector>

namespace packbound {

/// How far a lost run came, and what it had gathered.
struct revival_arg {
    int gold = 0;
    /// The wave in which the team fell.
    int phase = 0;
    bool is_boss_phase = false;
    std::vector<obj::reward_data> reward_vec;
    int revival_count = -1;
};

} // namespace packbound
