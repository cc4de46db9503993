#pragma once

namespace packbound {

/// A boss deck that still lacks its card.
struct deck_detail_boss_arg {
    int deck_index = -1;
};

} // namespace packbound
