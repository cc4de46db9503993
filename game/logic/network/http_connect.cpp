#include "game/logic/network/http_connect.h"

#include "engine/runtime/http.h"
#include "engine/runtime/log.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_crypt.h"

namespace packbound::logic::network {
namespace {

constexpr double REPLY_LIMIT_MS = 60000;

bool can_send() { return conf::use_server() && Session::getInstance().is_network_enable(); }

} // namespace

bool http_connect::send(std::string_view in_packet_name, const engine::url_variables& in_data,
                        reply_callback in_callback, bool in_need_encrypt, engine::callback<> in_on_dropped) {
    if (!can_send()) return false;
    const std::string address = server_info_manager::getInstance().ip();
    if (address.empty()) return false;
    return send_with_url("http://" + address + "/" + conf::domain_name() + "/handler/" + std::string(in_packet_name) +
                             ".php",
                         in_data, std::move(in_callback), in_need_encrypt, std::move(in_on_dropped));
}

bool http_connect::send_with_url(std::string in_url, const engine::url_variables& in_data, reply_callback in_callback,
                                 bool in_need_encrypt, engine::callback<> in_on_dropped) {
    if (!can_send()) return false;
    std::string body = in_data.to_string();
    if (in_need_encrypt)
        body = engine::url_variables{{"data", util::util_crypt::getInstance().encrypt(body)}}.to_string();
    packet_vec_.push_back(
        {std::move(in_url), std::move(body), in_data, std::move(in_callback), std::move(in_on_dropped)});
    send_head();
    return true;
}

bool http_connect::reset() {
    engine::clear_timer(connection_check_timer_);
    for (packet_data& packet : std::exchange(packet_vec_, {})) {
        packet.loader.dispose_and_reset();
        packet.on_dropped();
    }
    return true;
}

void http_connect::send_head() {
    if (!can_send() || packet_vec_.empty() || packet_vec_.front().loader) return;
    packet_data& head = packet_vec_.front();
    if (conf::is_debug()) engine::log("[http S] " + head.url + "|" + head.origin_data.to_string());
    connection_check_timer_ = engine::set_timeout({this, &http_connect::on_error}, REPLY_LIMIT_MS);
    head.loader = engine::make<engine::http_request>(
        head.url, head.body, engine::http_request::completion{this, &http_connect::on_complete});
}

// Only the head is ever in flight, and `reset` gives its request up, so an answer is always the head's.
void http_connect::on_complete(const engine::http_result& in_result) {
    engine::clear_timer(connection_check_timer_);
    if (!in_result.ok()) {
        if (conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        return on_error();
    }
    const reply_callback callback = packet_vec_.front().callback;
    packet_vec_.pop_front();
    if (callback) callback(read_reply(in_result.body));
    send_head();
}

void http_connect::on_error() { Session::getInstance().set_network_disable(true); }

reply http_connect::read_reply(std::string_view in_body) {
    const bool is_plain = in_body.find('|') != std::string_view::npos;
    const std::string text =
        is_plain ? std::string(in_body) : util::util_crypt::getInstance().decrypt(retrieve_exception(in_body));
    const std::string_view fields = retrieve_exception(text);
    if (conf::is_debug()) engine::log("[http R] " + std::string(fields));
    return reply(fields);
}

std::string_view http_connect::retrieve_exception(std::string_view in_str) {
    for (const char letter : {'\r', '\n'})
        if (in_str.starts_with(letter)) in_str.remove_prefix(1);
    for (const char letter : {'\n', '\r', '|'})
        if (in_str.ends_with(letter)) in_str.remove_suffix(1);
    return in_str;
}

bool send_for_player(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback,
                     engine::callback<> in_on_dropped) {
    in_data.add({"uid", user::user_data::getInstance().uid()});
    in_data.add({"db_idx", Session::getInstance().db_idx()});
    return http_connect::getInstance().send(in_packet_name, in_data, std::move(in_callback), true,
                                            std::move(in_on_dropped));
}

} // namespace packbound::logic::network
