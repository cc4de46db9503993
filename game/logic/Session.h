#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <optional>
#include <string>

namespace packbound::logic {

namespace network {
class reply;
}

/// The game's standing with its server: the requests of the login, the switch to offline play and the way back.
class Session : public engine::event_dispatcher, public engine::singleton<Session> {
public:
    bool initialize();
    bool connect();
    bool reset_connect();
    bool login_req(const std::string& in_uid);
    bool account_register_req();
    bool send_server_ip_get_req();
    void send_current_version_req(bool in_is_android);

    /// Switches to offline play. `in_count` makes the next login prefer this device's saves to the cloud copy.
    bool set_network_disable(bool in_count);
    /// Comes back online, if this run has logged in before.
    bool connect_again();
    bool network_status_check();

    /// A message with one confirm button; an empty text asks the player to try again.
    bool show_error_popup(const std::string& in_text = {}, engine::callback<> in_callback = {});
    /// The value goes out in the event's payload.
    using engine::event_dispatcher::dispatch_event;

    void reset_need_minor_update() { need_minor_update_ = false; }
    bool reset();

    /// The salted SHA-1 digest with which a request can be signed.
    std::string get_hash_key(const std::string& in_text) const;

    void network_status(int in_status);

    bool did_login() const { return did_login_; }
    /// The player's index on the server; -1 until the first login of the run.
    int db_idx() const { return db_idx_; }
    void db_idx(int in_index) { db_idx_ = in_index; }
    bool need_minor_update() const { return need_minor_update_; }
    bool is_login_first_time() const { return is_login_first_time_; }
    int network_status() const { return network_status_; }
    bool is_network_enable() const { return network_status_ != 0; }
    std::optional<double> maintenance_start() const { return maintenance_start_; }
    std::optional<double> maintenance_end() const { return maintenance_end_; }

    static constexpr engine::event<> EVENT_NEXT_STATE_AFTER_SERVER_IP_GET{"event_next_state_after_server_ip_get"};
    static constexpr engine::event<> EVENT_NEXT_STATE_AFTER_SERVER_CHECK{"event_next_state_after_server_check"};
    static constexpr engine::event<const std::string&> EVENT_RECEIVED_CURRENT_VERSION_REQ_PACKET{
        "event_received_current_version_req_packet"};
    static constexpr engine::event<> EVENT_ACCOUNT_REGISTER_COMPLETE{"event_account_register_complete"};
    static constexpr engine::event<> EVENT_SERVER_LOGIN_COMPLETE{"event_server_login_complete"};
    static constexpr engine::event<> EVENT_FIND_UUID{"find_uuid"};
    static constexpr engine::event<> EVENT_SET_PLATFORM{"set_platform"};
    static constexpr engine::event<> EVENT_RECEIVED_MAINTENANCE_REQ_PACKET{"event_received_maintenance_req_packet"};

    // What remains for a socket connection and for a hosting web page.
    void close();
    void reconnect();
    void dispatch_find_uuid() { dispatch_event(EVENT_FIND_UUID); }
    void set_platform() { dispatch_event(EVENT_SET_PLATFORM); }
    bool check_fb_connect() const { return false; }
    /// Nothing writes it, and nothing reads it.
    void app_id(std::string in_app_id) { app_id_ = std::move(in_app_id); }

private:
    void on_server_ip(const network::reply& in_reply);
    void on_current_version(const network::reply& in_reply);
    void on_account_register(const network::reply& in_reply);
    void send_login(const char* in_packet_name);
    void on_login(const network::reply& in_reply);
    void failToConnect() { did_login_ = false; }
    /// What a socket session would tell, one line at a time; nothing is done with it.
    void on_socket_notice(const std::string& in_text);

    bool did_login_ = false;
    int db_idx_ = -1;
    bool is_login_first_time_ = false;
    bool need_minor_update_ = false;
    int network_status_ = 0;
    // The socket session's address, which only a reconnection clears.
    [[maybe_unused]] std::string current_address;
    [[maybe_unused]] unsigned current_port = 0;
    // The server announces no maintenance, so these stay unset.
    std::optional<double> maintenance_start_;
    std::optional<double> maintenance_end_;
    [[maybe_unused]] std::string app_id_;
};

} // namespace packbound::logic
