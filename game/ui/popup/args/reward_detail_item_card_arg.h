#pragma once

namespace packbound {

/// An item card, and whether the player is receiving it just now.
struct reward_detail_item_card_arg {
    int index = -1;
    bool is_take = false;
};

} // namespace packbound
