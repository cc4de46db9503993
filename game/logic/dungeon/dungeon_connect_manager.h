#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::dungeon {

/// The requests that read and spend the dungeons' entry counts on the game server.
class dungeon_connect_manager : public engine::object, public engine::singleton<dungeon_connect_manager> {
public:
    /// The answer comes as dungeon_manager::EVENT_REFRESH_FREE_COUNT.
    void free_count_refresh();
    void free_count_sub();
    /// The answer comes as dungeon_cooltime_manager::EVENT_REFRESH.
    void cooltime_refresh();
    void cooltime_sub();
};

} // namespace packbound::logic::dungeon
