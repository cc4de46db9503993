/*
 * Keeps one monitor on the server's status page and turns its status events into session changes.
 * An unavailable server disables the session's network; an available one makes a session that is
 * not using the server connect again. The result event goes out from here in two cases only: the
 * server is available and already in use, or `start` is called once more.
 */
#include "game/logic/network/network_checker.h"

#include "engine/runtime/url_monitor.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::network {
namespace {

void announce(bool in_is_available) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, in_is_available);
}

} // namespace

bool network_checker::start() {
    if (mornitor_) {
        announce(is_available());
        return false;
    }
    log::log::getInstance().print_trace(TAG, "start");
    mornitor_ = engine::make<engine::url_monitor>(conf::server_info_ip() + "state_check.php");
    mornitor_->add_event_listener(engine::url_monitor::STATUS, this, [this] {
        if (!mornitor_) return;
        log::log::getInstance().print_trace(TAG,
                                            fill_text("Status change. Current status: {0}, code : {1}",
                                                      is_available() ? "true" : "false", mornitor_->status_code()));
        // Availability is tested first, so `connect_again` is reached only while the monitor
        // reports the server as available.
        if (!is_available())
            Session::getInstance().set_network_disable(true);
        else if (!conf::use_server())
            Session::getInstance().connect_again();
        else
            announce(true);
    });
    mornitor_->start();
    return true;
}

// False until `start` has made the monitor.
bool network_checker::is_available() const { return mornitor_ && mornitor_->available(); }

} // namespace packbound::logic::network
