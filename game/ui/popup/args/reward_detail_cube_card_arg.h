#pragma once

namespace packbound {

/// A kind of cube card, and whether the player is receiving it just now.
struct reward_detail_cube_card_arg {
    int index = -1;
    bool is_take = false;
};

} // namespace packbound
