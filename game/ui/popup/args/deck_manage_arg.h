#pragma once

namespace packbound {

/// The tab on which the deck screen opens.
struct deck_manage_arg {
    /// -1 when the caller has no wish: the deck shop.
    int tab = -1;
    int sub_tab = 0;
};

} // namespace packbound
