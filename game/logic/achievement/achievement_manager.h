/*
 * Declares the singleton through which game code reports achievements; listeners subscribe to its
 * events and do the actual work.
 */
#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/achievement/achievement_enum.h"

#include <string>

namespace packbound::logic::achievement {

/// Announces completed achievements, from the stages that allow game services.
class achievement_manager : public engine::event_dispatcher, public engine::singleton<achievement_manager> {
public:
    // Carries one of the achievement_enum ids.
    static constexpr engine::event<const std::string&> EVENT_COMPLETE{"event_complete"};
    static constexpr engine::event<> EVENT_SHOW{"event_show"};
    static constexpr engine::event<int> EVENT_TAKE_REWARD{"event_take_reward"};

    bool dispatch_complete(const std::string& in_id);
    // True only if this clear was a milestone and its event went out.
    bool check_complete_stage_clear(int in_level, int in_stage_lv);
    bool dispatch_show();
    // Sent without the stage check that completions go through.
    void dispatch_take_reward(int in_index) { dispatch_event(EVENT_TAKE_REWARD, in_index); }
    // The index has no effect on the text; only the value is filled in.
    std::string str_condition(int in_condition_index, int in_condition_value) const;
};

} // namespace packbound::logic::achievement
