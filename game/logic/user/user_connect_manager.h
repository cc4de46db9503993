#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <string>

namespace packbound::logic::user {

/// Asks the server for its clock and for the player's ban flag.
class user_connect_manager : public engine::event_dispatcher, public engine::singleton<user_connect_manager> {
public:
    static constexpr engine::event<> EVENT_MESSAGE_ENABLE{"event_message_enable"};
    static constexpr const char* TAG_USER_DATA = "user_data";
    static constexpr const char* TAG_KEY_SYNC = "key_sync";

    /// The reply sets the offset of the server-corrected clock.
    void send_my_info_req();
    /// A banned player gets the ban popup.
    bool ban_get_req();

    // The server keeps neither names nor a history of uids.
    bool user_name_set_req(const std::string&) { return true; }
    void uid_change_log(const std::string&, const std::string&) {}
};

} // namespace packbound::logic::user
