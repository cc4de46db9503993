#pragma once

namespace packbound {

/// The dungeon whose rewards and monsters to show.
struct dungeon_reward_arg {
    /// -1 names no row: the popup closes at once rather than show the first dungeon's rewards.
    int dungeon_index = -1;
};

} // namespace packbound
