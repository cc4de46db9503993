#pragma once

namespace packbound {

/// The tab on which the blacksmith shop opens: the safe item's or the probability item's.
struct blacksmith_shop_arg {
    static constexpr int TAB_SAFE = 0;
    static constexpr int TAB_PROB_ADD = 1;

    /// -1 while none was asked for; the shop then opens on the safe item's tab.
    int tab = -1;
};

} // namespace packbound
