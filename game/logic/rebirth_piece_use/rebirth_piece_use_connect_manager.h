#pragma once

#include "game/logic/network/dormant_connect_manager.h"

namespace packbound::logic::rebirth_piece_use {

class rebirth_piece_use_info;

/// Where the used rebirth pieces would be reported to the game server.
class rebirth_piece_use_connect_manager
    : public network::record_connect_manager<rebirth_piece_use_connect_manager, rebirth_piece_use_info> {
public:
    using record_connect_manager::add;
    using record_connect_manager::get_info;
    using record_connect_manager::remove;
};

} // namespace packbound::logic::rebirth_piece_use
