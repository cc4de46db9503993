#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::boss_dungeon {

/// The boss dungeon's requests to the game server.
class boss_dungeon_connect_manager : public engine::object, public engine::singleton<boss_dungeon_connect_manager> {
public:
    /// The answer comes as boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT.
    void clear_user_get(int in_clear_count);
    /// Reports a new clear count; false for a negative one.
    bool clear_set(int in_count);
};

} // namespace packbound::logic::boss_dungeon
