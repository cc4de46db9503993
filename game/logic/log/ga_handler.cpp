#include "game/logic/log/ga_handler.h"

#include "config/settings.h"
#include "engine/device/analytics_tracker.h"
#include "engine/runtime/timer.h"
#include "game/conf.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

namespace packbound::logic::log {
namespace {

constexpr double EVENT_INTERVAL_MS = 3000;

} // namespace

void ga_handler::init() {
    const bool is_development = conf::is_debug() || conf::is_test();
    ga_ = engine::make<engine::device::analytics_tracker>(
        is_development ? enums::GA_TRACK_ID_TEST() : enums::GA_TRACK_ID(), settings::ANALYTICS_HOST.value());
    on_track_page_view({"game init"});
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_TRACK_EVENT, this, &ga_handler::on_track_event);
    hub.add_event_listener(game_enum::EVENT_TRACK_PAGE_VIEW, this, &ga_handler::on_track_page_view);
}

void ga_handler::on_track_event(const log_data& in_data) {
    ready_items_.push_back(in_data);
    if (!is_sending_) send_next();
}

void ga_handler::on_track_page_view(const page_view& in_view) { ga_->page_view(in_view.path, in_view.title); }

void ga_handler::send_next() {
    is_sending_ = !ready_items_.empty();
    if (!is_sending_) return;
    const log_data& data = ready_items_.front();
    ga_->track_event(data.category, data.action, data.label, data.value);
    if (conf::is_debug()) log::getInstance().print_trace("ga", "track event. " + data.describe());
    ready_items_.pop_front();
    engine::set_timeout({this, &ga_handler::send_next}, EVENT_INTERVAL_MS);
}

} // namespace packbound::logic::log
