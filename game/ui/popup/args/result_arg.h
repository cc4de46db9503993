#pragma once

#include "game/obj/reward/logic/reward_data.h"

#include <vector>

namespace packbound {

/// A cleared stage of the current difficulty, and what the run paid.
struct result_arg {
    int stage_level = 0;
    int gold = 0;
    std::vector<obj::reward_data> reward_vec;
};

} // namespace packbound
