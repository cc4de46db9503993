#pragma once

namespace packbound {

/// The tab on which the dungeon entrance opens.
struct dungeon_ready_arg {
    static constexpr int TAB_DUNGEON = 0;
    static constexpr int TAB_SPECIAL_DUNGEON = 1;
    static constexpr int TAB_INFINITE_BRIDGE = 2;
    static constexpr int TAB_CUBE_DUNGEON = 3;

    int tab = 0;
};

} // namespace packbound
