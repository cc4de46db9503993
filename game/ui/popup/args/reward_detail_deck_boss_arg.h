#pragma once

namespace packbound {

/// A boss deck that a card has just completed.
struct reward_detail_deck_boss_arg {
    int deck_index = -1;
};

} // namespace packbound
