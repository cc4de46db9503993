#pragma once

namespace packbound {

/// The mode whose fallen party a paid revival raises.
struct dungeon_revival_confirm_arg {
    int type = 0;
};

} // namespace packbound
