#pragma once

namespace packbound {

/// A skill, and whether the player has just been given it or has just bought it.
struct reward_detail_skill_arg {
    int skill_index = -1;
    bool is_take = false;
    bool is_buy = false;
};

} // namespace packbound
