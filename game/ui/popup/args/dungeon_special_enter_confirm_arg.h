#pragma once

namespace packbound {

/// The row of the special modes' table to enter.
struct dungeon_special_enter_confirm_arg {
    int special_index = 0;
};

} // namespace packbound
