#pragma once

namespace packbound::logic::dungeon::data {
class dungeon_data;
}

namespace packbound {

/// The row of the dungeon table to enter.
struct dungeon_enter_confirm_arg {
    /// None keeps the row given before; with no row at all the question closes at once.
    const logic::dungeon::data::dungeon_data* data = nullptr;
};

} // namespace packbound
