#pragma once

namespace packbound {

/// The tab on which the event screen opens.
struct event_arg {
    static constexpr int TAB_EVENT_LIST = 3;

    int tab = 0;
};

} // namespace packbound
