#pragma once

namespace packbound {

/// The card to show, whether it flips from its back, and whether another pick is offered.
struct card_pick_arg {
    int pick_idx = -1;
    bool need_ani = false;
    bool is_pick = false;
};

} // namespace packbound
