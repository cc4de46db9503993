#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::cube_dungeon {

/// The requests that keep the weekday dungeons' free entries, weekday and play counts on the game server. The reads
/// send nothing offline, and the local values stand; the changes wait in the outbox until the server has them.
class cube_dungeon_connect_manager : public engine::object, public engine::singleton<cube_dungeon_connect_manager> {
public:
    /// The answer stores the free count and the weekday, then asks for the play counts.
    bool free_count_refresh();
    bool free_count_sub();
    bool play_count_add(int in_index);
    bool play_count_reset(int in_index);
    bool play_count_get();
};

} // namespace packbound::logic::cube_dungeon
