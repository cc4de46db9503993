#pragma once

#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::dungeon {

/// Which dungeon the run under way plays, and which dungeons are open.
class dungeon_manager : public engine::event_dispatcher, public engine::singleton<dungeon_manager> {
public:
    /// -1 while none is chosen.
    int dungeon_index = -1;

    static constexpr engine::event<> EVENT_REFRESH_FREE_COUNT{"event_refresh_free_count"};

    /// A missing row is not locked.
    bool is_locked(const data::dungeon_entry_data* in_data) const;
    /// The monsters' level in the last act.
    int get_max_level(int in_start_level, int in_level_add) const;
    /// Opens the result's detail; true.
    bool show_result_detail(int in_dungeon_index, int in_clear_wave, double in_gold,
                            std::vector<obj::reward_data> in_reward_vec) const;
    void dispatch_refresh_free_count() { dispatch_event(EVENT_REFRESH_FREE_COUNT); }
    void reset() { dungeon_index = -1; }
};

} // namespace packbound::logic::dungeon
