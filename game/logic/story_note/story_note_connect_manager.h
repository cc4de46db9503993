#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::story_note {

/// Where collected notes would be reported to the game server. The server keeps no notes: they live in the save
/// object and its cloud copy, so both answer true and send nothing.
class story_note_connect_manager : public engine::singleton<story_note_connect_manager> {
public:
    bool add(int /*in_index*/) { return true; }
    bool get_info() { return true; }
};

} // namespace packbound::logic::story_note
