#pragma once

namespace packbound::logic::dungeon_special::data {
class dungeon_special_data;
}

namespace packbound {

/// The row of the special modes' table to enter.
struct dungeon_special_enter_confirm_arg {
    /// None keeps the row given before; with no row at all the question closes at once.
    const logic::dungeon_special::data::dungeon_special_data* data = nullptr;
};

} // namespace packbound
