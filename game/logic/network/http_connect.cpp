#include "game/logic/network/http_connect.h"

#include "engine/runtime/http.h"
#include "engine/runtime/json.h"
#include "engine/runtime/log.h"
#include "engine/runtime/store.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_crypt.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace packbound::logic::network {
namespace {

constexpr double REPLY_LIMIT_MS = 60000;

constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;

bool can_send() { return conf::use_server() && Session::getInstance().is_network_enable(); }

std::string handler_url(std::string_view in_packet_name) {
    const std::string address = server_info_manager::getInstance().ip();
    if (address.empty()) return {};
    return "http://" + address + "/" + conf::domain_name() + "/handler/" + std::string(in_packet_name) + ".php";
}

std::string encrypted_body(const engine::url_variables& in_data) {
    return engine::url_variables{{"data", util::util_crypt::getInstance().encrypt(in_data.to_string())}}.to_string();
}

/// Ids must never repeat, across restarts too, so they come from the system and not from the game's seeded chance.
std::string make_request_id() {
    std::random_device source;
    std::string id;
    for (int part = 0; part < 4; ++part) {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(source()));
        id += text;
    }
    return id;
}

} // namespace

void http_connect::init() {
    load_outbox();
    engine::store::getInstance().add_event_listener(engine::store::COMMITTED, this, &http_connect::on_committed);
    // A connection that comes back sends what waits.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool in_is_up) {
        if (in_is_up) send_head();
    });
}

bool http_connect::send(std::string_view in_packet_name, const engine::url_variables& in_data,
                        reply_callback in_callback, bool in_need_encrypt, engine::callback<> in_on_dropped) {
    if (!can_send()) return false;
    std::string url = handler_url(in_packet_name);
    if (url.empty()) return false;
    return send_with_url(std::move(url), in_data, std::move(in_callback), in_need_encrypt, std::move(in_on_dropped));
}

bool http_connect::send_with_url(std::string in_url, const engine::url_variables& in_data, reply_callback in_callback,
                                 bool in_need_encrypt, engine::callback<> in_on_dropped) {
    if (!can_send()) return false;
    std::string body = in_need_encrypt ? encrypted_body(in_data) : in_data.to_string();
    packet_vec_.push_back(
        {std::move(in_url), std::move(body), in_data, std::move(in_callback), std::move(in_on_dropped)});
    send_head();
    return true;
}

bool http_connect::reset() {
    engine::clear_timer(connection_check_timer_);
    outbox_loader_.dispose_and_reset();
    for (packet_data& packet : std::exchange(packet_vec_, {})) {
        packet.loader.dispose_and_reset();
        packet.on_dropped();
    }
    return true;
}

void http_connect::post(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback) {
    in_data.add({"uid", user::user_data::getInstance().uid()});
    in_data.add({"request_id", make_request_id()});
    outbox_.push_back({std::string(in_packet_name), std::move(in_data), false, std::move(in_callback)});
    outbox_.back().is_in_cloud = !holds_for_cloud_;
    save_outbox();
    if (holds_for_cloud_) save_data::save_data_manager::getInstance().sync_for_reports();
}

void http_connect::hold_reports_for_cloud(bool in_is_held) {
    holds_for_cloud_ = in_is_held;
    if (in_is_held) return;
    note_cloud_copy_built();
    release_reports_in_cloud();
}

bool http_connect::holds_reports() const {
    return std::ranges::any_of(outbox_, [](const outbox_entry& in_entry) { return !in_entry.is_in_cloud; });
}

void http_connect::note_cloud_copy_built() {
    for (outbox_entry& entry : outbox_) entry.is_in_copy = !entry.is_in_cloud;
}

void http_connect::release_reports_in_cloud() {
    bool did_release = false;
    for (outbox_entry& entry : outbox_) {
        did_release |= entry.is_in_copy;
        entry.is_in_cloud |= std::exchange(entry.is_in_copy, false);
    }
    if (!did_release) return;
    save_outbox();
    send_head();
}

void http_connect::drop_reports_not_in_cloud() {
    const auto dropped = std::erase_if(outbox_, [](const outbox_entry& in_entry) { return !in_entry.is_in_cloud; });
    if (dropped == 0) return;
    engine::log(std::to_string(dropped) + " reports dropped with the changes that another device's copy took back");
    save_outbox();
    send_head();
}

void http_connect::send_head() {
    if (!can_send() || outbox_loader_ || (!packet_vec_.empty() && packet_vec_.front().loader)) return;
    // Logged in, the outbox goes first; a report not yet on the disk holds back everything queued after it.
    if (Session::getInstance().did_login() && !outbox_.empty()) {
        send_outbox_head();
        return;
    }
    if (packet_vec_.empty()) return;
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

bool http_connect::send_outbox_head() {
    const outbox_entry& head = outbox_.front();
    if (!head.is_on_disk || !head.is_in_cloud) return false;
    const std::string url = handler_url(head.name);
    if (url.empty()) return false;
    engine::url_variables data = head.data;
    // A report made before the player had an account carries the offline uid, which the server never knew: the
    // account that these saves registered as counts it.
    if (data.get("uid").starts_with(game_enum::UID_OFFLINE_MARK))
        data.set({"uid", user::user_data::getInstance().uid()});
    data.add({"db_idx", Session::getInstance().db_idx()});
    if (conf::is_debug()) engine::log("[http S] " + url + "|" + head.data.to_string());
    connection_check_timer_ = engine::set_timeout({this, &http_connect::on_error}, REPLY_LIMIT_MS);
    outbox_loader_ = engine::make<engine::http_request>(
        url, encrypted_body(data), engine::http_request::completion{this, &http_connect::on_outbox_complete});
    return true;
}

void http_connect::on_outbox_complete(const engine::http_result& in_result) {
    engine::clear_timer(connection_check_timer_);
    outbox_loader_.reset();
    // A refusal of the request itself would come again every time: it goes, so that it holds nothing back.
    const bool is_refused = in_result.status == STATUS_BAD_REQUEST || in_result.status == STATUS_NOT_FOUND;
    if (!in_result.ok() && !is_refused) {
        if (conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        return on_error();
    }
    const reply_callback callback = outbox_.front().callback;
    outbox_.pop_front();
    save_outbox();
    if (is_refused) {
        engine::log("the server refused a report: " + in_result.error);
    } else if (callback) {
        callback(read_reply(in_result.body));
    }
    send_head();
}

void http_connect::on_committed() {
    bool was_waiting = false;
    for (outbox_entry& entry : outbox_) was_waiting |= !std::exchange(entry.is_on_disk, true);
    if (was_waiting) send_head();
}

void http_connect::load_outbox() {
    const std::string* const stored = engine::store::getInstance().get(OUTBOX_STORE, "e");
    if (!stored) return;
    const auto entries = engine::json::parse(util::util_crypt::getInstance().decrypt(*stored));
    if (!entries) {
        engine::log("the server outbox cannot be read, and is dropped");
        return;
    }
    for (const engine::json& entry : entries->elements()) {
        outbox_.push_back({entry["n"].as_string(), engine::url_variables::parse(entry["v"].as_string()), true, {}});
        // Outboxes written before the cloud copy was waited for hold only what has gone to the cloud.
        outbox_.back().is_in_cloud = !entry.has("c") || entry["c"].as_bool();
    }
}

void http_connect::save_outbox() {
    engine::json entries = engine::json::array();
    for (const outbox_entry& entry : outbox_) {
        engine::json stored = engine::json::object({{"n", entry.name}, {"v", entry.data.to_string()}});
        if (!entry.is_in_cloud) stored.set("c", false);
        entries.push(std::move(stored));
    }
    engine::store::getInstance().put(OUTBOX_STORE, "e", util::util_crypt::getInstance().encrypt(entries.dump()));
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
