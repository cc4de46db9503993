#pragma once

namespace packbound {

/// The mode whose fallen party a paid revival raises, and the act in which it fell, which sets the price.
struct dungeon_revival_confirm_arg {
    int type = 0;
    int act = 1;
};

} // namespace packbound
