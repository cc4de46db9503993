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

using namespace PacketIDManager;

constexpr double REPLY_LIMIT_MS = 60000;

constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;

/// How far past the oldest report the queue looks for one that may go.
constexpr int LOOK_AHEAD = 64;

/// The reports written by a game from before each had a row of its own: one row that held the whole list.
constexpr const char* OLD_OUTBOX_KEY = "e";
constexpr int KEY_DIGITS = 16;

// The counts that the reports change. A report of a count waits for the reports of that count before it in one of
// three ways: alone and in order, since its answer or the server's sum depends on what came before; beside the
// others of its kind, whose sums do not depend on their order; or, where the server keeps the last value it was
// sent, beside the earlier ones unless it is the newest, which waits for all of them so that it is the one that stays.
constexpr std::string_view LANE_DUNGEON_FREE = "dungeon_free";
constexpr std::string_view LANE_TOKENS = "tokens";
constexpr std::string_view LANE_CUBE_FREE = "cube_free";
constexpr std::string_view LANE_PLAY_COUNTS = "play_counts";
constexpr std::string_view LANE_BOSS_CLEARS = "boss_clears";

enum class pace { in_order, any_order, last_wins };

struct report_rule {
    std::string_view name;
    std::string_view lane;
    pace way;
};

constexpr report_rule REPORT_RULES[] = {
    {PACKET_DUNGEON_FREE_SUB_REQ, LANE_DUNGEON_FREE, pace::in_order},
    {PACKET_DUNGEON_COOLTIME_SUB_REQ, LANE_TOKENS, pace::in_order},
    {PACKET_DAY_DUNGEON_FREE_SUB_REQ, LANE_CUBE_FREE, pace::in_order},
    {PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ, LANE_PLAY_COUNTS, pace::any_order},
    {PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ, LANE_PLAY_COUNTS, pace::in_order},
    {PACKET_BOSS_DUNGEON_CLEAR_SET_REQ, LANE_BOSS_CLEARS, pace::last_wins},
};

// A report of any other handler keeps to the order of its own handler.
report_rule rule_of(std::string_view in_name) {
    const auto found = std::ranges::find(REPORT_RULES, in_name, &report_rule::name);
    return found == std::end(REPORT_RULES) ? report_rule{in_name, in_name, pace::in_order} : *found;
}

struct read_rule {
    std::string_view name;
    std::vector<std::string_view> lanes;
};

// The requests whose answers read the reports' counts. The others that the game sends read none; one of a handler
// that is in neither list reads them all, as a request read them before the counts had their own lanes.
const read_rule READ_RULES[] = {
    {PACKET_DUNGEON_FREE_REFRESH_REQ, {LANE_DUNGEON_FREE}},
    {PACKET_DUNGEON_COOLTIME_REFRESH_REQ, {LANE_TOKENS}},
    {PACKET_DAY_DUNGEON_FREE_REFRESH_REQ, {LANE_CUBE_FREE}},
    {PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ, {LANE_PLAY_COUNTS}},
    {PACKET_BOSS_DUNGEON_CLEAR_USER_GET_REQ, {LANE_BOSS_CLEARS}},
};
constexpr std::string_view READS_NONE[] = {
    PACKET_CURRENT_VERSION_GET_REQ, PACKET_LOGIN_REQ,     PACKET_LOGIN_FIRST_TIME_REQ, PACKET_ACCOUNT_REGISTER_REQ,
    PACKET_AD_COMPLETE_REQ,         PACKET_TNKAD_GET_REQ, PACKET_NAS_AD_COMPLETE_REQ,  PACKET_GET_MY_INFO_REQ,
    PACKET_BUY_GOODS_REQ,           PACKET_GOODS_SUB_REQ, PACKET_BAN_GET_REQ,          PACKET_ROULETTE_FREE_REFRESH_REQ,
    PACKET_STAGE_FAST_GET_REQ,
};

/// The handler of a handler URL; empty for a page outside the handler folder, which reads no count.
std::string_view handler_of(std::string_view in_url) {
    constexpr std::string_view FOLDER = "/handler/", PAGE = ".php";
    const std::size_t at = in_url.rfind(FOLDER);
    if (at == std::string_view::npos || !in_url.ends_with(PAGE)) return {};
    in_url.remove_suffix(PAGE.size());
    return in_url.substr(at + FOLDER.size());
}

void set_reads(packet_data& in_packet) {
    const std::string_view handler = handler_of(in_packet.url);
    if (handler.empty() || std::ranges::find(READS_NONE, handler) != std::end(READS_NONE)) return;
    const auto found = std::ranges::find(READ_RULES, handler, &read_rule::name);
    if (found != std::end(READ_RULES))
        in_packet.reads = found->lanes;
    else
        in_packet.reads_all = true;
}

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
    packet_data& packet = packet_vec_.emplace_back();
    packet.url = std::move(in_url);
    packet.request = std::move(body);
    packet.origin_data = in_data;
    packet.callback = std::move(in_callback);
    packet.on_dropped = std::move(in_on_dropped);
    packet.order = next_order_++;
    set_reads(packet);
    send_head();
    return true;
}

bool http_connect::reset() {
    for (auto& [order, entry] : outbox_) {
        engine::clear_timer(entry.timer);
        entry.loader.dispose_and_reset();
    }
    reports_in_flight_ = 0;
    // The request on its way is not called back: its reply, when it comes, is dropped unread.
    for (packet_data& packet : std::exchange(packet_vec_, {})) {
        if (packet.loader) dropped_loaders_.emplace(packet.order, std::move(packet.loader));
        packet.on_dropped();
    }
    return true;
}

void http_connect::post(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback) {
    in_data.add({"uid", user::user_data::getInstance().uid()});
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

void http_connect::send_head() {
    if (!can_send()) return;
    send_reads();
    if (Session::getInstance().did_login()) send_reports();
}

bool http_connect::is_read_before(std::string_view in_lane, std::uint64_t in_order) const {
    return std::ranges::any_of(packet_vec_, [&](const packet_data& in_packet) {
        return in_packet.order < in_order &&
               (in_packet.reads_all || std::ranges::find(in_packet.reads, in_lane) != in_packet.reads.end());
    });
}

// Logged in, a read waits for the reports of its counts that were made before it.
bool http_connect::may_read(const packet_data& in_packet) const {
    if (!Session::getInstance().did_login() || outbox_.empty()) return true;
    if (in_packet.reads_all) return outbox_.begin()->first > in_packet.order;
    return std::ranges::all_of(in_packet.reads, [&](std::string_view in_lane) {
        const auto lane = lanes_.find(in_lane);
        return lane == lanes_.end() || lane->second.empty() || *lane->second.begin() > in_packet.order;
    });
}

// Reads go one at a time, in their order, but one that waits for reports lets those behind it by.
void http_connect::send_reads() {
    if (std::ranges::any_of(packet_vec_, &packet_data::did_send)) return;
    const auto next =
        std::ranges::find_if(packet_vec_, [this](const packet_data& in_packet) { return may_read(in_packet); });
    if (next == packet_vec_.end()) return;
    packet_data& packet = *next;
    if (conf::is_debug()) engine::log("[http S] " + packet.url + "|" + packet.origin_data.to_string());
    packet.did_send = true;
    load(packet);
}

void http_connect::load(packet_data& in_packet) {
    engine::clear_timer(connection_check_timer_);
    connection_check_timer_ = engine::set_timeout({this, &http_connect::on_timeout}, REPLY_LIMIT_MS);
    const std::uint64_t sent = in_packet.order;
    in_packet.loader = engine::make<engine::http_request>(
        in_packet.url, in_packet.request,
        engine::http_request::completion{
            this, [this, sent](const engine::http_result& in_result) { on_complete(sent, in_result); }});
}

void http_connect::resend_error_loader() {
    const auto head = std::ranges::find_if(packet_vec_, &packet_data::did_send);
    if (head == packet_vec_.end()) return;
    head->loader.dispose_and_reset();
    load(*head);
}

void http_connect::on_complete(std::uint64_t in_order, const engine::http_result& in_result) {
    const auto owner = std::ranges::find(packet_vec_, in_order, &packet_data::order);
    if (owner == packet_vec_.end()) {
        // A request that a reset dropped. Its minute stops, unless a later request is on its way by now, whose
        // minute that is.
        dropped_loaders_.erase(in_order);
        if (std::ranges::none_of(packet_vec_, &packet_data::did_send)) engine::clear_timer(connection_check_timer_);
        return send_head();
    }
    engine::clear_timer(connection_check_timer_);
    if (!in_result.ok()) {
        if (conf::is_debug()) engine::log("[http_connect] onError : " + in_result.error);
        // Its load is over: nothing of it is left on its way for a reset to wait for.
        owner->loader.reset();
        return on_error();
    }
    const reply_callback callback = owner->callback;
    packet_vec_.erase(owner);
    if (callback) callback(read_reply(in_result.body));
    send_head();
}

void http_connect::send_reports() {
    // What the reports of each count seen so far leave to the next one: whether one of them waits, so that the rest
    // wait too, and the pace of those on their way.
    struct lane_state {
        bool is_shut = false;
        std::optional<pace> running;
    };
    std::map<std::string_view, lane_state> seen;
    int looked = 0;
    for (auto& [order, entry] : outbox_) {
        if (reports_in_flight_ >= REPORTS_IN_FLIGHT || ++looked > LOOK_AHEAD) return;
        // A report not yet on the disk holds back everything made after it.
        if (!entry.is_on_disk) return;
        const report_rule rule = rule_of(entry.name);
        lane_state& lane = seen[rule.lane];
        // One that waits for the cloud holds back those of its count that follow it, as one that may not overlap does.
        if (!entry.is_in_cloud) {
            lane.is_shut = true;
            continue;
        }
        if (!entry.loader) {
            // Those behind it that wait for the cloud may yet be dropped, which would leave it the newest.
            const std::set<std::uint64_t>& orders = lanes_.find(rule.lane)->second;
            const auto behind = orders.upper_bound(order);
            const bool is_newest = behind == orders.end() || !outbox_.find(*behind)->second.is_in_cloud;
            const bool may_overlap =
                rule.way != pace::in_order && lane.running == rule.way && !(rule.way == pace::last_wins && is_newest);
            if (lane.is_shut || (lane.running && !may_overlap) || is_read_before(rule.lane, order)) {
                lane.is_shut = true;
                continue;
            }
            const std::string url = handler_url(entry.name);
            if (url.empty()) return;
            engine::url_variables data = entry.data;
            // A report made before the player had an account carries the offline uid, which the server never knew:
            // the account that these saves registered as counts it.
            if (data.get("uid").starts_with(game_enum::UID_OFFLINE_MARK))
                data.set({"uid", user::user_data::getInstance().uid()});
            data.add({"db_idx", Session::getInstance().db_idx()});
            if (conf::is_debug()) engine::log("[http S] " + url + "|" + entry.data.to_string());
            entry.timer = engine::set_timeout({this, &http_connect::on_error}, REPLY_LIMIT_MS);
            const std::uint64_t sent = order;
            entry.loader = engine::make<engine::http_request>(
                url, encrypted_body(data),
                engine::http_request::completion{
                    this, [this, sent](const engine::http_result& in_result) { on_outbox_complete(sent, in_result); }});
            ++reports_in_flight_;
        }
        if (rule.way == pace::in_order || (lane.running && lane.running != rule.way))
            lane.is_shut = true;
        else
            lane.running = rule.way;
    }
}

void http_connect::on_outbox_complete(std::uint64_t in_order, const engine::http_result& in_result) {
    const auto found = outbox_.find(in_order);
    if (found == outbox_.end()) return;
    outbox_entry& entry = found->second;
    engine::clear_timer(entry.timer);
    entry.loader.reset();
    --reports_in_flight_;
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
    const report_rule rule = rule_of(in_entry.name);
    auto lane = lanes_.find(rule.lane);
    if (lane == lanes_.end()) lane = lanes_.emplace(std::string(rule.lane), std::set<std::uint64_t>{}).first;
    lane->second.insert(in_order);
    outbox_.emplace(in_order, std::move(in_entry));
}

void http_connect::remove_entry(std::uint64_t in_order, bool in_is_answered) {
    const auto found = outbox_.find(in_order);
    if (found == outbox_.end()) return;
    const auto lane = lanes_.find(rule_of(found->second.name).lane);
    lane->second.erase(in_order);
    if (lane->second.empty()) lanes_.erase(lane);
    if (found->second.loader) {
        engine::clear_timer(found->second.timer);
        found->second.loader.dispose_and_reset();
        --reports_in_flight_;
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
    if (std::ranges::any_of(packet_vec_, &packet_data::did_send)) on_error();
}

void http_connect::show_error_popup(engine::callback<> /*in_resend*/) {
    Session::getInstance().set_network_disable(true);
}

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
