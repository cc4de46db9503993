#pragma once

namespace packbound {

/// A card that was just won, and the owned deck that waits for it.
struct reward_detail_card_deck_have_arg {
    int deck_index = -1;
    int card_index = -1;
};

} // namespace packbound
