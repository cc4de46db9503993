#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/infinite_bridge/reward_data/infinite_bridge_reward_data.h"

namespace packbound::logic::infinite_bridge::reward_data {

/// The bridge's rewards by difficulty. The bridge's battle makes a reader of its own and waits for it.
class local_data : public table_reader<infinite_bridge_reward_data> {
public:
    local_data() : table_reader("infinite_bridge_reward", answer::later, null_row::skip, lookup::linear) {}
};

} // namespace packbound::logic::infinite_bridge::reward_data
