#pragma once

#include "engine/runtime/event.h"

#include <string>
#include <vector>

namespace packbound {
class kinemo_loader_queue;
}

namespace packbound::stages {

class stage_ingame_abstract;

/// Loads a battle's skeletons ahead of their first use, and frees them all when it is disposed.
class asset_loader : public engine::event_dispatcher {
public:
    static constexpr int LOAD_TYPE_NORMAL = 0;
    static constexpr int LOAD_TYPE_MONSTER = 1;

    /// The team's skills, the shared effects, the buffs and the magic circles.
    bool load();
    /// These monsters' bodies, skills and bullets; false for none.
    bool load_monster_info(const std::vector<int>& in_monster_indexes);
    /// Frees every skeleton this battle loaded, whoever else holds it, and forgets the load under way.
    bool clear();

    /// Carries the load type. It comes inside the call when there is nothing to load.
    static constexpr engine::event<int> EVENT_COMPLETE_LOAD{"event_complete_load"};

protected:
    void init() override;
    void on_dispose() override;

private:
    // The wave watchdog gives up on a wave's load when it makes that wave itself.
    friend class state_make_monster_abstract;
    friend struct asset_loader_probe;
    /// A load of that type that is under way ends without its report.
    void abandon(int in_load_type);

    engine::ref<kinemo_loader_queue> kinemo_loader_;
    /// The end of the current load was already reported.
    bool did_load_ = false;
    /// The load under way or last finished, or -1.
    int load_type_ = -1;
};

} // namespace packbound::stages
