#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::story_note {

/// Where collected notes would be reported to the game server.
class story_note_connect_manager : public network::index_connect_manager<story_note_connect_manager> {
public:
    using index_connect_manager::add;
    using index_connect_manager::get_info;
};

} // namespace packbound::logic::story_note
