#pragma once

#include "engine/runtime/object.h"
#include "game/logic/game/game_event_data.h"
#include "game/logic/log/log_data.h"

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
    void on_track_event(const log_data& in_data);
    void on_track_page_view(const page_view& in_view);
    void send_next();

    engine::ref<engine::device::analytics_tracker> ga_;
    std::deque<log_data> ready_items_;
    bool is_sending_ = false;
};

} // namespace packbound::logic::log
