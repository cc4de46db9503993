/*
 * Tracks the basic-info step with two flags and a count of outstanding requests. The step opens
 * once per reset, and the counters work only while it is open.
 */
#include "game/logic/game/game_connect_manager.h"

#include "game/logic/Session.h"

namespace packbound::logic::game {

bool game_connect_manager::send_basic_info_req() {
    if (did_send_basic_info) return false;
    did_send_basic_info = true;
    is_received_basic_info_packet = false;
    if (!Session::getInstance().did_login()) {
        // Offline, the login stage announces the step itself.
        is_received_basic_info_packet = true;
        // The step is already closed here, so later add and sub calls return false.
        return false;
    }
    dispatch_event(EVENT_RECEIVED_BASIC_INFO_PACKET);
    return true;
}

void game_connect_manager::reset() {
    did_send_basic_info = false;
    is_received_basic_info_packet = false;
    send_packet_count = 0;
}

bool game_connect_manager::add_send_basic_packet_count() {
    if (!did_send_basic_info || is_received_basic_info_packet) return false;
    ++send_packet_count;
    return true;
}

bool game_connect_manager::sub_send_basic_packet_count() {
    if (!did_send_basic_info || is_received_basic_info_packet) return false;
    // With two requests added, the first sub leaves 1 and the second reaches 0 and closes the
    // step.
    if (--send_packet_count <= 0) {
        send_packet_count = 0;
        // Set before the dispatch, so a listener that calls back finds the step closed.
        is_received_basic_info_packet = true;
        dispatch_event(EVENT_RECEIVED_BASIC_INFO_PACKET);
    }
    return true;
}

} // namespace packbound::logic::game
