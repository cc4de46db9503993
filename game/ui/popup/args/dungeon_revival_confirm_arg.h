#pragma once

namespace packbound {

/// The act or wave in which the party fell, which sets the price; -1 until one is given.
struct dungeon_revival_confirm_arg {
    int act = -1;
};

} // namespace packbound
