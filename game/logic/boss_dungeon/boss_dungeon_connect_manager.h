#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::boss_dungeon {

/// The boss dungeon's requests to the game server.
class boss_dungeon_connect_manager : public engine::object, public engine::singleton<boss_dungeon_connect_manager> {
public:
    /// The answer comes as boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT; true.
    bool clear_user_get(int in_clear_count);
    /// Reports a new clear count; false for a negative one.
    bool clear_set(int in_count);
    // The server keeps no more of the boss dungeon than its clears: these send nothing.
    bool clear_get() { return true; }
    /// The end of a run on a row, with the acts cleared and the gold and ruby gained.
    bool game_end(int /*in_index*/, int /*in_clear_act*/, int /*in_gold*/, int /*in_ruby*/) { return true; }
};

} // namespace packbound::logic::boss_dungeon
