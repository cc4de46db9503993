#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::boss_dungeon {

/// How often the player has cleared the boss dungeon, which is also the table row of the next run.
class boss_dungeon_manager : public engine::event_dispatcher, public engine::singleton<boss_dungeon_manager> {
public:
    int clear_count() const { return clear_count_; }

    /// The number of players that the server knows at the clear count asked about.
    static constexpr engine::event<int> EVENT_REFRESH_CLEAR_USER_COUNT{"event_refresh_clear_user_count"};
    static constexpr engine::event<int> EVENT_REFRESH_CLEAR_COUNT{"event_refresh_clear_count"};

    bool load(const engine::json& in_data);
    engine::json save() const;
    /// Back to no clears, saved; true.
    bool reset();
    /// Counts, saves and reports a clear; false on the table's last row, which repeats for good.
    bool dungeon_clear();
    /// Tells the manager's listeners the number; true.
    bool dispatch_event(const engine::event<int>& in_event, int in_value) {
        event_dispatcher::dispatch_event(in_event, in_value);
        return true;
    }

private:
    int clear_count_ = 0;
};

} // namespace packbound::logic::boss_dungeon
