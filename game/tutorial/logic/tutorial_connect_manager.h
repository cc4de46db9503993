#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::tutorial {

/// Where finished tutorials would be reported to the game server.
class tutorial_connect_manager : public packbound::logic::network::index_connect_manager<tutorial_connect_manager> {
public:
    using index_connect_manager::add;
    using index_connect_manager::get_info;
};

} // namespace packbound::tutorial
