#pragma once

namespace packbound {

/// The tab on which the deck screen opens.
struct deck_manage_arg {
    int tab = 0;
    int sub_tab = 0;
};

} // namespace packbound
