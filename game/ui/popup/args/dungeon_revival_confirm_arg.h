#pragma once

namespace packbound {

/// The act or wave in which the team fell, which prices its revival.
struct dungeon_revival_confirm_arg {
    int wave = -1;
};

} // namespace packbound
