#pragma once

namespace packbound::logic::dungeon::data {
class dungeon_data;
}

namespace packbound {

/// The dungeon whose rewards and monsters to show.
struct dungeon_reward_arg {
    /// None keeps the row given before; with no row at all the sheet closes at once.
    const logic::dungeon::data::dungeon_data* data = nullptr;
};

} // namespace packbound
