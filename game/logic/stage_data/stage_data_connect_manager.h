#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::stage_data {

/// Where campaign progress would be reported to the game server. The server keeps none of it: the records live in
/// the save objects and their cloud copy, so every call answers true and sends nothing.
class stage_data_connect_manager : public network::dormant_connect_manager<stage_data_connect_manager> {
public:
    bool reward_get() { return true; }
    bool current_level_set(int /*in_level*/) { return true; }
    bool current_stage_set(int /*in_level*/, int /*in_stage*/) { return true; }
    bool reward_set(int /*in_level*/, int /*in_stage*/, int /*in_reward_type*/, int /*in_reward_index*/) {
        return true;
    }
    bool boss_cooltime_set(int /*in_level*/, int /*in_stage*/) { return true; }
};

} // namespace packbound::logic::stage_data
