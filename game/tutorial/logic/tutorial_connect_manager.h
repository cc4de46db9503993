#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::tutorial {

/// Where finished tutorials would be reported to the game server. The server keeps no tutorials: the records live in
/// the save object and its cloud copy, so both answer true and send nothing.
class tutorial_connect_manager : public engine::singleton<tutorial_connect_manager> {
public:
    bool add(int) { return true; }
    bool get_info() { return true; }
};

} // namespace packbound::tutorial
