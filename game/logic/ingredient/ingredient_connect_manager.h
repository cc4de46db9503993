#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::ingredient {

/// Where gained ingredients would be reported to the game server.
class ingredient_connect_manager : public network::dormant_connect_manager<ingredient_connect_manager> {
public:
    bool add(int /*in_type*/, int /*in_count*/) { return true; }
};

} // namespace packbound::logic::ingredient
