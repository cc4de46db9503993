#pragma once

namespace packbound {

/// A deck as a reward.
struct reward_detail_deck_arg {
    int deck_index = -1;
};

} // namespace packbound
