#pragma once

namespace packbound {

/// The tab on which the dungeon entrance opens.
struct dungeon_ready_arg {
    static constexpr int TAB_INFINITE_BRIDGE = 2;

    int tab = 0;
};

} // namespace packbound
