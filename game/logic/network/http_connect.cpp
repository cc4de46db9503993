#include "game/logic/network/http_connect.h"

#include "engine/runtime/http.h"
#include "engine/runtime/json.h"
#include "engine/runtime/log.h"
#include "engine/runtime/store.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_enum.h"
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

/// The reports written by a game from before each had a row of its own: one row that held the whole list.
constexpr const char* OLD_OUTBOX_KEY = "e";
constexpr int KEY_DIGITS = 16;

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

/// Row keys sort as their numbers do.
std::string key_of(std::uint64_t in_order) {
    std::string digits = std::to_string(in_order);
    return std::string(KEY_DIGITS - std::min<std::size_t>(digits.size(), KEY_DIGITS), '0') + digits;
}

std::optional<outbox_entry> entry_of(const engine::json& in_json) {
    if (!in_json.is_object()) return std::nullopt;
    outbox_entry entry{in_json["n"].as_string(), engine::url_variables::parse(in_json["v"].as_string()), true, {}};
    // Rows written before reports waited for the cloud copy hold only what has gone to the cloud.
    entry.is_in_cloud = !in_json.has("c") || in_json["c"].as_bool();
    return entry;
}

} // namespace

void http_connect::init() {
    load_outbox();
    engine::store::getInstance().add_event_listener(engine::store::COMMITTED, this, &http_connect::on_committed);
    // A connection that comes back sends the reports that wait; the other requests wait for the next one queued.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this, [this](bool in_is_up) {
        if (in_is_up) send_head();
    });
}

bool http_connect::send(std::string_view in_packet_name, const engine::url_variables& in_data,
                        reply_callback in_callback, bool in_need_encrypt) {
    if (!can_send()) return false;
    std::string url = handler_url(in_packet_name);
    if (url.empty()) return false;
    return send_with_url(std::move(url), in_data, std::move(in_callback), in_need_encrypt);
}

bool http_connect::send_with_url(std::string in_url, const engine::url_variables& in_data, reply_callback in_callback,
                                 bool in_need_encrypt) {
    if (!can_send()) return false;
    std::string body = in_need_encrypt ? encrypted_body(in_data) : in_data.to_string();
    const std::uint64_t order = next_order_++;
    engine::ref<engine::http_request> loader = make_loader(in_url, body, order);
    packet_vec_.push_back(
        {std::move(in_url), std::move(loader), std::move(body), in_data, std::move(in_callback), false, order});
    waits_for_next_request_ = false;
    send_head();
    return true;
}

bool http_connect::reset() {
    // A report on its way is sent again at the next connection, and counted once.
    if (const auto sent = outbox_.find(std::exchange(report_sent_, 0)); sent != outbox_.end())
        sent->second.loader.dispose_and_reset();
    // The request on its way is not called back: its reply, when it comes, is dropped unread.
    for (packet_data& packet : std::exchange(packet_vec_, {}))
        if (packet.did_send && packet.loader) dropped_loaders_.emplace(packet.order, std::move(packet.loader));
    return true;
}

void http_connect::post(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback) {
    // A caller that lists the uid keeps it where it stands among its variables.
    in_data.set({"uid", user::user_data::getInstance().uid()});
    in_data.add({"request_id", make_request_id()});
    const std::uint64_t order = next_order_++;
    outbox_entry entry{std::string(in_packet_name), std::move(in_data), false, std::move(in_callback)};
    // The reports that wait for the cloud are the newest ones: one made behind them waits too, since the copy that
    // would take their changes back takes its change as well.
    entry.is_in_cloud = !holds_for_cloud_ && (outbox_.empty() || outbox_.rbegin()->second.is_in_cloud);
    write_entry(order, entry);
    add_entry(order, std::move(entry));
    unwritten_.push_back(order);
    if (holds_for_cloud_) save_data::save_data_manager::getInstance().sync_for_reports();
}

int http_connect::waiting(std::string_view in_packet_name) const {
    return static_cast<int>(std::ranges::count(
        outbox_, in_packet_name, [](const auto& in_pair) -> std::string_view { return in_pair.second.name; }));
}

void http_connect::hold_reports_for_cloud(bool in_is_held) {
    holds_for_cloud_ = in_is_held;
    if (in_is_held) return;
    note_cloud_copy_built();
    release_reports_in_cloud();
}

bool http_connect::holds_reports() const {
    return std::ranges::any_of(outbox_, [](const auto& in_pair) { return !in_pair.second.is_in_cloud; });
}

void http_connect::note_cloud_copy_built() {
    for (auto& [order, entry] : outbox_) entry.is_in_copy = !entry.is_in_cloud;
}

// Each report set free loses its mark in its own row, in the turn's commit.
void http_connect::release_reports_in_cloud() {
    bool did_release = false;
    for (auto& [order, entry] : outbox_) {
        if (!std::exchange(entry.is_in_copy, false)) continue;
        entry.is_in_cloud = did_release = true;
        write_entry(order, entry);
    }
    if (did_release) send_head();
}

// The rows go in the commit of the copy that replaces the saves, so that a restart finds neither the changes nor
// their reports.
void http_connect::drop_reports_not_in_cloud() {
    std::vector<std::uint64_t> dropped;
    for (const auto& [order, entry] : outbox_)
        if (!entry.is_in_cloud) dropped.push_back(order);
    if (dropped.empty()) return;
    for (const std::uint64_t order : dropped) remove_entry(order);
    engine::log(std::to_string(dropped.size()) +
                " reports dropped with the changes that another device's copy took back");
    send_head();
}

bool http_connect::is_in_flight() const {
    return report_sent_ != 0 || (!packet_vec_.empty() && packet_vec_.front().did_send);
}

// One request at a time, the oldest first. Until the player is logged in the reports wait for the connection, and
// only the requests of the login go.
void http_connect::send_head() {
    if (!can_send()) {
        // A queue that stops with nothing on its way goes on only when the next request is queued.
        if (!packet_vec_.empty() && !is_in_flight()) waits_for_next_request_ = true;
        return;
    }
    if (is_in_flight()) return;
    const auto report = Session::getInstance().did_login() ? outbox_.begin() : outbox_.end();
    if (report != outbox_.end() && (packet_vec_.empty() || report->first < packet_vec_.front().order))
        return send_report(report->first, report->second);
    if (packet_vec_.empty() || waits_for_next_request_) return;
    packet_data& packet = packet_vec_.front();
    if (!packet.loader || packet.url.empty()) return;
    packet.did_send = true;
    if (conf::is_debug()) engine::log("[http S] " + packet.url + "|" + packet.origin_data.to_string());
    load(packet);
}

engine::ref<engine::http_request> http_connect::make_loader(const std::string& in_url, const std::string& in_body,
                                                            std::uint64_t in_order) {
    return engine::make<engine::http_request>(
        engine::http_request::deferred{}, in_url, in_body,
        engine::http_request::completion{
            this, [this, in_order](const engine::http_result& in_result) { on_complete(in_order, in_result); }});
}

void http_connect::load(packet_data& in_packet) {
    engine::clear_timer(connection_check_timer_);
    connection_check_timer_ = engine::set_timeout({this, &http_connect::on_timeout}, REPLY_LIMIT_MS);
    in_packet.loader->load();
}

void http_connect::resend_error_loader() {
    if (packet_vec_.empty() || !packet_vec_.front().did_send) return;
    packet_data& head = packet_vec_.front();
    head.loader.dispose_and_reset();
    head.loader = make_loader(head.url, head.request, head.order);
    load(head);
}

void http_connect::on_complete(std::uint64_t in_order, const engine::http_result& in_result) {
    const auto owner = std::ranges::find(packet_vec_, in_order, &packet_data::order);
    if (owner == packet_vec_.end()) {
        // A request that a reset dropped. Its minute stops, unless a later request is on its way by now, whose
        // minute that is; its failure takes nobody offline.
        if (!in_result.is_complete && conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        if (!is_in_flight()) engine::clear_timer(connection_check_timer_);
        dropped_loaders_.erase(in_order);
        return send_head();
    }
    // A whole answer is a reply whatever its status; the server tells its own failures in the fields.
    if (!in_result.is_complete) {
        if (conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        engine::clear_timer(connection_check_timer_);
        // Its load is over: nothing of it is left on its way for a reset to wait for.
        owner->loader.reset();
        return on_error();
    }
    engine::clear_timer(connection_check_timer_);
    const reply_callback callback = owner->callback;
    packet_vec_.erase(owner);
    if (callback) callback(read_reply(in_result.body));
    send_head();
}

// A report not yet on the disk, or waiting for the cloud, keeps its place at the head: what was made after it waits.
void http_connect::send_report(std::uint64_t in_order, outbox_entry& in_entry) {
    if (!in_entry.is_on_disk || !in_entry.is_in_cloud) return;
    const std::string url = handler_url(in_entry.name);
    if (url.empty()) return;
    engine::url_variables data = in_entry.data;
    // A report made before the player had an account carries the offline uid, which the server never knew: the
    // account that these saves registered as counts it.
    if (data.get("uid").starts_with(game_enum::UID_OFFLINE_MARK))
        data.set({"uid", user::user_data::getInstance().uid()});
    data.add({"db_idx", Session::getInstance().db_idx()});
    if (conf::is_debug()) engine::log("[http S] " + url + "|" + in_entry.data.to_string());
    engine::clear_timer(connection_check_timer_);
    connection_check_timer_ = engine::set_timeout({this, &http_connect::on_timeout}, REPLY_LIMIT_MS);
    report_sent_ = in_order;
    in_entry.loader = engine::make<engine::http_request>(
        url, encrypted_body(data),
        engine::http_request::completion{
            this, [this, in_order](const engine::http_result& in_result) { on_outbox_complete(in_order, in_result); }});
}

void http_connect::on_outbox_complete(std::uint64_t in_order, const engine::http_result& in_result) {
    const auto found = outbox_.find(in_order);
    if (found == outbox_.end()) return;
    outbox_entry& entry = found->second;
    engine::clear_timer(connection_check_timer_);
    entry.loader.reset();
    report_sent_ = 0;
    // A refusal of the request itself would come again every time: it goes, so that it holds nothing back.
    const bool is_refused = in_result.status == STATUS_BAD_REQUEST || in_result.status == STATUS_NOT_FOUND;
    if (!in_result.ok() && !is_refused) {
        if (conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        return on_error();
    }
    const reply_callback callback = entry.callback;
    // The server answers a report sent again as it did the first time and counts it once, so the removal of an
    // answered one may wait for a later commit: the few hundred that can wait stay well inside the newest thousand
    // answers that it keeps.
    remove_entry(in_order, true);
    if (is_refused) {
        engine::log("the server refused a report: " + in_result.error);
    } else if (callback) {
        callback(read_reply(in_result.body));
    }
    send_head();
}

void http_connect::on_committed() {
    if (unwritten_.empty()) return;
    for (const std::uint64_t order : std::exchange(unwritten_, {}))
        if (const auto found = outbox_.find(order); found != outbox_.end()) found->second.is_on_disk = true;
    send_head();
}

void http_connect::add_entry(std::uint64_t in_order, outbox_entry in_entry) {
    outbox_.emplace(in_order, std::move(in_entry));
}

void http_connect::remove_entry(std::uint64_t in_order, bool in_is_answered) {
    const auto found = outbox_.find(in_order);
    if (found == outbox_.end()) return;
    if (found->second.loader) {
        engine::clear_timer(connection_check_timer_);
        found->second.loader.dispose_and_reset();
        report_sent_ = 0;
    }
    outbox_.erase(found);
    if (in_is_answered)
        engine::store::getInstance().erase_later(OUTBOX_STORE, key_of(in_order));
    else
        engine::store::getInstance().erase(OUTBOX_STORE, key_of(in_order));
}

void http_connect::write_entry(std::uint64_t in_order, const outbox_entry& in_entry) {
    engine::json row = engine::json::object({{"n", in_entry.name}, {"v", in_entry.data.to_string()}});
    if (!in_entry.is_in_cloud) row.set("c", false);
    engine::store::getInstance().put(OUTBOX_STORE, key_of(in_order),
                                     util::util_crypt::getInstance().encrypt(row.dump()));
}

void http_connect::load_outbox() {
    engine::store& saves = engine::store::getInstance();
    auto& crypt = util::util_crypt::getInstance();
    for (const std::string& key : saves.keys(OUTBOX_STORE)) {
        if (key == OLD_OUTBOX_KEY) continue;
        const std::string* const stored = saves.get(OUTBOX_STORE, key);
        const auto row = engine::json::parse(crypt.decrypt(*stored));
        std::optional<outbox_entry> entry = row ? entry_of(*row) : std::nullopt;
        const std::uint64_t order = std::strtoull(key.c_str(), nullptr, 10);
        if (!entry || order == 0) {
            engine::log("a report of the server outbox cannot be read, and is dropped");
            continue;
        }
        next_order_ = std::max(next_order_, order + 1);
        add_entry(order, std::move(*entry));
    }
    // An older game kept the whole list in one row: each report takes a row of its own in the next commit, and the
    // list goes in that commit too.
    const std::string* const old_list = saves.get(OUTBOX_STORE, OLD_OUTBOX_KEY);
    if (!old_list) return;
    const auto entries = engine::json::parse(crypt.decrypt(*old_list));
    if (!entries) engine::log("the server outbox cannot be read, and is dropped");
    for (const engine::json& element : entries ? entries->elements() : std::vector<engine::json>{}) {
        std::optional<outbox_entry> entry = entry_of(element);
        if (!entry) continue;
        const std::uint64_t order = next_order_++;
        write_entry(order, *entry);
        add_entry(order, std::move(*entry));
    }
    saves.erase(OUTBOX_STORE, OLD_OUTBOX_KEY);
}

void http_connect::on_error() { show_error_popup({this, &http_connect::resend_error_loader}); }

// The minute of a request that a reset dropped may run out after the queue has been emptied: nothing is late then.
void http_connect::on_timeout() {
    if (is_in_flight()) on_error();
}

void http_connect::show_error_popup(engine::callback<> /*in_resend*/) {
    Session::getInstance().set_network_disable(true);
}

reply http_connect::read_reply(std::string_view in_body) {
    std::string text(in_body);
    if (in_body.find('|') == std::string_view::npos) {
        // A cipher text with nothing in it is a reply that did not decrypt.
        const std::string_view cipher = retrieve_exception(in_body);
        text = cipher.empty() ? std::string() : util::util_crypt::getInstance().decrypt(cipher);
    }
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

bool send_for_player(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback) {
    // The player's uid leads and the database index closes, around the request's own variables.
    in_data.add_first({"uid", user::user_data::getInstance().uid()});
    in_data.add({"db_idx", Session::getInstance().db_idx()});
    return http_connect::getInstance().send(in_packet_name, in_data, std::move(in_callback), true);
}

} // namespace packbound::logic::network
