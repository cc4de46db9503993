/*
 * Listens on the game hub and passes analytics to the tracker at a limited rate. An event goes out
 * at once when the slot is free and otherwise joins a queue. Each sent event holds the slot until
 * a timer runs out, which then sends the oldest waiting one. Page views bypass both slot and
 * queue.
 */
#include "game/logic/log/ga_handler.h"

#include "config/settings.h"
#include "engine/device/analytics_tracker.h"
#include "engine/runtime/timer.h"
#include "game/conf.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

#include <exception>

namespace packbound::logic::log {
namespace {

constexpr double EVENT_INTERVAL_MS = 3000;

} // namespace

void ga_handler::init() {
    ready_items_.clear();
    state_ = STATE_IDLE;
    // Debug and test builds report under the test id, which keeps their hits out of the live
    // figures.
    const bool is_development = conf::is_debug() || conf::is_test();
    ga_ = engine::make<engine::device::analytics_tracker>(
        is_development ? enums::GA_TRACK_ID_TEST() : enums::GA_TRACK_ID(), settings::ANALYTICS_HOST.value());
    // A bad hit must never stop the game, and hits go out the one way the service takes them.
    ga_->set_check_arguments(false);
    ga_->set_force_post(true);
    ga_->set_force_ssl(true);
    // Called directly, because on the first init the hub listeners are not registered yet.
    on_track_page_view({"game init"});
    add_events();
}

void ga_handler::add_events() {
    // Keeps a repeated init from registering the listeners again.
    if (std::exchange(did_add_event_, true)) return;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_TRACK_EVENT, this, &ga_handler::on_track_event);
    hub.add_event_listener(game_enum::EVENT_TRACK_PAGE_VIEW, this, &ga_handler::on_track_page_view);
}

void ga_handler::on_track_event(const log_data& in_data) {
    if (!ga_) return;
    // Three events at 0, 1 and 2 seconds go out at about 0, 3 and 6 seconds, in that order.
    if (state_ == STATE_SENDING)
        ready_items_.push_back(in_data);
    else
        send(in_data);
}

void ga_handler::on_track_page_view(const page_view& in_view) {
    if (!ga_) return;
    try {
        ga_->page_view(in_view.path, in_view.title);
    } catch (const std::exception&) {
        // Analytics never reach the player.
    }
}

bool ga_handler::send(const log_data& in_data) {
    if (state_ == STATE_SENDING || in_data.category().empty() || in_data.action().empty()) return false;
    ga_->track_event(in_data.category(), in_data.action(), in_data.label(), in_data.value());
    if (conf::is_debug()) log::getInstance().print_trace("ga", "track event. " + describe(in_data));
    // The slot is freed by the timer alone; nothing here waits for an answer from the tracker.
    state_ = STATE_SENDING;
    timeout_obj_.set_timeout({this, &ga_handler::on_timeout}, EVENT_INTERVAL_MS);
    return true;
}

void ga_handler::on_timeout() {
    // Must come before send, which refuses while the state is STATE_SENDING. With an empty queue
    // it lets the next event go at once.
    state_ = STATE_IDLE;
    if (ready_items_.empty()) return;
    // Copied, since pop_front destroys the element.
    const log_data next = ready_items_.front();
    ready_items_.pop_front();
    send(next);
}

} // namespace packbound::logic::log
