#pragma once

#include "game/logic/util/position.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::obj {

/// A cloud's request that the running battle record a reward and drop it.
struct reward_drop {
    reward_data reward;
    position src;
    /// How much further out than usual it lands.
    double offset = 0;
    bool is_ad_reward = false;
};

} // namespace packbound::obj
