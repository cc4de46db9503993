#pragma once

#include <string>

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::rebirth_piece {

class rebirth_piece_info;

/// Where the owned rebirth pieces would be reported to the game server.
class rebirth_piece_connect_manager
    : public network::record_connect_manager<rebirth_piece_connect_manager, rebirth_piece_info> {
public:
    using record_connect_manager::add;
    using record_connect_manager::get_info;
    using record_connect_manager::remove;
    /// The indexes joined by ",".
    bool remove_multi(const std::string& /*in_indexes*/) { return true; }
    bool reserve_get() { return true; }
};

} // namespace packbound::logic::rebirth_piece
