#pragma once

#include "engine/runtime/singleton.h"
#include "engine/runtime/timer.h"
#include "engine/runtime/url_variables.h"
#include "game/logic/network/PacketIDManager.h"
#include "game/logic/network/reply.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine {
class http_request;
struct http_result;
} // namespace engine

namespace packbound::logic::network {

using reply_callback = engine::callback<const reply&>;

/// One queued request.
struct packet_data {
    std::string url;
    std::string body;
    /// The caller's own variables, for the debug trace.
    engine::url_variables origin_data;
    reply_callback callback;
    engine::callback<> on_dropped;
    /// Set once it has been sent.
    engine::ref<engine::http_request> loader;
};

/// The queue through which every request reaches the game server, one at a time. A request that fails, or is not
/// answered within a minute, takes the session offline, which drops it together with all that wait behind it.
class http_connect : public engine::object, public engine::singleton<http_connect> {
public:
    /// Queues a request to a handler. False when the game is offline, and then neither callback ever runs.
    /// Otherwise exactly one does: `in_callback` with the reply, or `in_on_dropped` when none will come.
    bool send(std::string_view in_packet_name, const engine::url_variables& in_data, reply_callback in_callback = {},
              bool in_need_encrypt = false, engine::callback<> in_on_dropped = {});
    bool send_with_url(std::string in_url, const engine::url_variables& in_data, reply_callback in_callback,
                       bool in_need_encrypt, engine::callback<> in_on_dropped = {});
    /// Drops every request.
    bool reset();

    /// Decrypts a response body if need be, and splits it.
    static reply read_reply(std::string_view in_body);
    /// Trims one line end from either side, and one closing bar.
    static std::string_view retrieve_exception(std::string_view in_str);

private:
    void send_head();
    void on_complete(const engine::http_result& in_result);
    void on_error();

    std::deque<packet_data> packet_vec_;
    engine::timer_id connection_check_timer_ = 0;
};

/// Sends an encrypted request that carries the player's `uid` and `db_idx` besides the given variables.
bool send_for_player(std::string_view in_packet_name, engine::url_variables in_data = {},
                     reply_callback in_callback = {}, engine::callback<> in_on_dropped = {});

} // namespace packbound::logic::network
