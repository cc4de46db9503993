#pragma once

namespace packbound {

/// The tab on which the level-up screen opens.
struct level_up_arg {
    static constexpr int TAB_REBIRTH_PIECE = 1;

    int tab = 0;
};

} // namespace packbound
