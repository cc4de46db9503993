#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <string>

namespace packbound::logic::leaderboard {

/// Works out the scores of the ranking boards. Scores go out only from the stages that allow game services.
class leaderboard_manager : public engine::event_dispatcher, public engine::singleton<leaderboard_manager> {
public:
    /// The board's id and the score.
    static constexpr engine::event<const std::string&, double> EVENT_SUBMIT{"event_submit"};
    static constexpr engine::event<int> EVENT_SHOW{"event_show"};

    bool dispatch_submit(const std::string& in_id, double in_value);
    bool dispatch_show(int in_id = -1);

    bool clear_stage(int in_level, int in_stage_lv);
    bool infinite_bridge_clear(int in_stage_lv);
    bool boss_dungeon_end(int in_clear_count, int in_clear_act);
    /// Submits the total attack and defence of the hero and all owned pets.
    bool refresh_stat();
};

} // namespace packbound::logic::leaderboard
