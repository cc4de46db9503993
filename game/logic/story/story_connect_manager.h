#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::story {

/// Where seen scenes would be reported to the game server. The server keeps no story: the scenes live in the save
/// object and its cloud copy, so both answer true and send nothing.
class story_connect_manager : public engine::singleton<story_connect_manager> {
public:
    bool add(int /*in_index*/) { return true; }
    bool get_info() { return true; }
};

} // namespace packbound::logic::story
