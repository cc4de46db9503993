#pragma once

#include "game/obj/reward/logic/reward_data.h"

#include <vector>

namespace packbound {

/// What a run of acts paid: its gold, what it granted, and how many acts it cleared.
struct act_result_arg {
    int gold = 0;
    std::vector<obj::reward_data> reward_vec;
    int clear_wave = 0;
};

struct boss_dungeon_result_arg : act_result_arg {};
struct fire_mountain_result_arg : act_result_arg {};

} // namespace packbound
