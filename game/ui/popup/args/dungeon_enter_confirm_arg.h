#pragma once

namespace packbound {

/// The row of the dungeon table to enter.
struct dungeon_enter_confirm_arg {
    int dungeon_index = 0;
};

} // namespace packbound
