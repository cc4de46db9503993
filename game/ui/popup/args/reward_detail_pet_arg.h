#pragma once

namespace packbound {

/// A pet, and whether the player is receiving it just now.
struct reward_detail_pet_arg {
    int index = -1;
    bool is_take = false;
};

} // namespace packbound
