#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::cube {

namespace info {
class cube_info;
}

/// Where the cubes, their cards and the pick counts would be reported to the game server.
class cube_connect_manager : public network::piece_connect_manager<cube_connect_manager, info::cube_info> {
public:
    bool cube_card_add(int /*in_type*/, int /*in_count*/) { return true; }
    bool cube_card_sub(int /*in_type*/, int /*in_count*/) { return true; }
};

} // namespace packbound::logic::cube
