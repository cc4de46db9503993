#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::ingredient {

/// Where gained ingredients would be reported to the game server. The server keeps none: they live in the save
/// object and its cloud copy, so every call answers true and sends nothing.
class ingredient_connect_manager : public engine::singleton<ingredient_connect_manager> {
public:
    bool get_info() { return true; }
    bool add(int /*in_type*/, int /*in_count*/) { return true; }
};

} // namespace packbound::logic::ingredient
