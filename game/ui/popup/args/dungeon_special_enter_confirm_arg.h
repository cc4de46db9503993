#pragma once

namespace packbound {

/// The row of the special modes' table to enter.
struct dungeon_special_enter_confirm_arg {
    /// -1 names no row, as for the dungeon's question.
    int special_index = -1;
};

} // namespace packbound
