#pragma once

namespace packbound {

/// A reward without a popup of its own, and whether the player is receiving it just now.
struct reward_detail_arg {
    int reward_type = 0;
    int reward_index = 0;
    int reward_value = 0;
    bool is_take = false;
};

} // namespace packbound
