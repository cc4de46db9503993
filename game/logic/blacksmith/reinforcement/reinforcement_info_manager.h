#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::blacksmith::reinforcement {

/// The player's total of reinforcement points.
class reinforcement_info_manager : public engine::event_dispatcher,
                                   public engine::singleton<reinforcement_info_manager> {
public:
    bool load(const engine::json& in_data);
    engine::json save() const;
    /// Back to no points, saved; for the reset of the saved game.
    bool reset();
    /// Always true: an addition of 0 is still a change.
    bool add_point(int in_point);
    int point() const { return point_; }
    void point(int in_point);
    /// The total before the last change, by which a screen sees that a tier was reached.
    int prev_point() const { return prev_point_; }
    /// Takes a total as it stands, without announcing a change.
    void load_from_server(int in_point);

    /// Every change of the total.
    static constexpr engine::event<> EVENT_REFRESH_POINT{"event_refresh_point"};

private:
    int point_ = 0;
    int prev_point_ = 0;
};

} // namespace packbound::logic::blacksmith::reinforcement
