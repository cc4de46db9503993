#pragma once

namespace packbound {

/// The row of the dungeon table to enter.
struct dungeon_enter_confirm_arg {
    /// -1 names no row: the question closes at once rather than ask about a dungeon nobody chose.
    int dungeon_index = -1;
};

} // namespace packbound
