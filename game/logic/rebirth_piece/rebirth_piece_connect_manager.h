#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace packbound::logic::rebirth_piece {

class rebirth_piece_info;

/// Where the owned rebirth pieces would be reported to the game server. The server keeps none: they live in the save
/// object and its cloud copy, so every call answers true and sends nothing.
class rebirth_piece_connect_manager : public engine::singleton<rebirth_piece_connect_manager> {
public:
    bool add(const rebirth_piece_info* /*in_piece*/) { return true; }
    bool get_info() { return true; }
    bool remove(int /*in_index*/) { return true; }
    /// The indexes joined by ",".
    bool remove_multi(const std::string& /*in_indexes*/) { return true; }
    bool reserve_get() { return true; }
};

} // namespace packbound::logic::rebirth_piece
