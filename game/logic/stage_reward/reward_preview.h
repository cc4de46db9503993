#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include <vector>

namespace packbound::logic::stage_reward {

// What the map tells of the campaign's drops. A set of equipment counts as its pieces.

/// What a stage can still give, by type and index.
std::vector<obj::reward_data> remaining_rewards(int in_level, int in_stage);

struct floor_drop {
    obj::reward_data reward;
    /// On any stage of the floor.
    bool is_taken = false;
};

/// Everything that drops on the floor that begins at this stage, each once, by type.
std::vector<floor_drop> floor_drops(int in_level, int in_first_stage);

} // namespace packbound::logic::stage_reward
