#pragma once

#include <vector>

#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::infinite_bridge::reward_data {
class local_data;
}

namespace packbound::stages::infinite_bridge {

namespace util {

/// Rolls what a floor holds in store, before it is played: mostly nothing, now and then one or two rewards.
class util_reward_make {
public:
    /// Appends the current floor's rewards; false without a table row or entries, or when none is to be rolled.
    bool set_info(std::vector<obj::reward_data>* io_rewards,
                  const logic::infinite_bridge::reward_data::local_data* in_table) const;
};
} // namespace util
using namespace util;

} // namespace packbound::stages::infinite_bridge
