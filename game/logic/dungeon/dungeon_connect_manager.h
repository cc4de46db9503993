#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::dungeon {

/// The requests that read and spend the dungeons' entry counts on the game server.
class dungeon_connect_manager : public engine::object, public engine::singleton<dungeon_connect_manager> {
public:
    // Each answers true, whether or not the queue takes the request.
    /// The answer comes as dungeon_manager::EVENT_REFRESH_FREE_COUNT.
    bool free_count_refresh();
    bool free_count_sub();
    /// The answer comes as dungeon_cooltime_manager::EVENT_REFRESH.
    bool cooltime_refresh();
    bool cooltime_sub();
};

} // namespace packbound::logic::dungeon
