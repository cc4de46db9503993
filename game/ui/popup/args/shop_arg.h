#pragma once

namespace packbound {

/// The tab on which the shop opens.
struct shop_arg {
    int tab = 0;
    int sub_tab = 0;
};

} // namespace packbound
