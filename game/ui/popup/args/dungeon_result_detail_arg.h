#pragma once

#include <vector>

#include "game/obj/reward/logic/reward_data.h"

namespace packbound {

/// Everything that one dungeon run gave.
struct dungeon_result_detail_arg {
    int dungeon_index = 0;
    int clear_wave = 0;
    double gold = 0;
    std::vector<obj::reward_data> reward_vec;
};

} // namespace packbound
