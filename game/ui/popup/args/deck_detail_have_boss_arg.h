#pragma once

namespace packbound {

/// A full boss deck.
struct deck_detail_have_boss_arg {
    int deck_index = -1;
};

} // namespace packbound
