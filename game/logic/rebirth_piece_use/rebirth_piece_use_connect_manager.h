#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::rebirth_piece_use {

class rebirth_piece_use_info;

/// Where the used rebirth pieces would be reported to the game server. The server keeps none: they live in the save
/// object and its cloud copy, so every call answers true and sends nothing.
class rebirth_piece_use_connect_manager : public engine::singleton<rebirth_piece_use_connect_manager> {
public:
    bool add(const rebirth_piece_use_info* /*in_record*/) { return true; }
    bool get_info() { return true; }
    bool remove(int /*in_index*/) { return true; }
};

} // namespace packbound::logic::rebirth_piece_use
