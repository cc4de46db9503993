#pragma once

namespace packbound {

/// The dungeon whose rewards and monsters to show.
struct dungeon_reward_arg {
    int dungeon_index = 0;
};

} // namespace packbound
