#pragma once

namespace packbound {

/// The act in which the team fell, which sets the price of a revival.
struct dungeon_revival_confirm_arg {
    int act = 1;
};

} // namespace packbound
