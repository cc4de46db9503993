#pragma once

#include "engine/runtime/object.h"
#include "game/logic/game/game_event_data.h"
#include "game/logic/log/log_data.h"
#include "game/logic/util/timeout_obj.h"

#include <deque>

namespace engine::device {
class analytics_tracker;
}

namespace packbound::logic::log {

/// Hands what `log` reports to the analytics client: page views at once, events one every three seconds.
class ga_handler : public engine::object {
protected:
    void init() override;

private:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_SENDING = 1;

    void add_events();
    void on_track_event(const log_data& in_data);
    void on_track_page_view(const page_view& in_view);
    /// Refused while a hit is in its slot, and for a record without a category or an action.
    bool send(const log_data& in_data);
    void on_timeout();

    engine::ref<engine::device::analytics_tracker> ga_;
    std::deque<log_data> ready_items_;
    timeout_obj timeout_obj_;
    int state_ = STATE_IDLE;
    bool did_add_event_ = false;
};

} // namespace packbound::logic::log
