#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/game/all_unit_exp_data.h"

#include <string_view>

namespace packbound::logic::game {

/// Closes the login's basic-info step, and carries the events of its last two steps.
class game_connect_manager : public engine::event_dispatcher, public engine::singleton<game_connect_manager> {
public:
    // Only the basic-info one is sent here; the battle's revival goes through the game manager, and coupons are not
    // offered.
    static constexpr engine::event<> EVENT_REVIVAL{"event_revival"};
    static constexpr engine::event<> EVENT_RECEIVED_BASIC_INFO_PACKET{"event_received_basic_info_packet"};
    static constexpr engine::event<> EVENT_RECEIVED_COUPON_USE_PACKET{"event_received_coupon_use_packet"};
    static constexpr engine::event<> EVENT_COUPON_VISIBLE{"event_coupon_visible"};

    /// True when it announced the step as finished.
    bool send_basic_info_req();
    void reset();
    // Count the requests that the step waits for.
    bool add_send_basic_packet_count();
    bool sub_send_basic_packet_count();

    // Progress lives in the saves and is never reported to the server.
    bool add_send_sync_packet_count(std::string_view) { return true; }
    bool sub_send_sync_packet_count(std::string_view) { return true; }
    bool send_overall_info_req() { return true; }
    bool send_game_start(int, int) { return true; }
    bool exp_add_req(const all_unit_exp_data&) { return true; }

private:
    bool did_send_basic_info = false;
    bool is_received_basic_info_packet = false;
    int send_packet_count = 0;
};

} // namespace packbound::logic::game
