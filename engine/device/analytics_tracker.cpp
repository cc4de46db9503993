/*
 * Turns page views and events into web-analytics hits and delivers them. Both public calls check
 * their required parts, build the variables of one hit and pass it to send. That either appends
 * the hit to the local log or adds the account and client id and starts a request. The client id
 * is looked up at the first hit that goes to a host and then reused.
 */
#include "engine/device/analytics_tracker.h"

#include "engine/runtime/files.h"
#include "engine/runtime/host.h"
#include "engine/runtime/http.h"

#include <cstdio>
#include <random>
#include <stdexcept>

namespace engine::device {
namespace {

constexpr std::size_t MAX_REQUESTS = 8;

void append_to_log(const std::string& in_line) {
    if (host::getInstance().data_dir.empty()) return;
    const std::string path = data_path("analytics.log");
    std::FILE* const file = std::fopen(path.c_str(), "a");
    if (!file) return;
    std::fprintf(file, "%s\n", in_line.c_str());
    // After an append the position is the end of the file, so ftell gives its size. The line that
    // crosses the limit is still written whole, and the next call starts a fresh file.
    const bool is_full = std::ftell(file) >= analytics_tracker::MAX_LOG_SIZE;
    std::fclose(file);
    if (is_full) std::rename(path.c_str(), (path + ".old").c_str());
}

// Not drawn from the game's random source, whose sequence must not depend on a setting.
std::string draw_client_id() { return std::to_string(std::random_device()()); }

std::string kept_client_id() {
    if (host::getInstance().data_dir.empty()) return draw_client_id();
    const std::string path = data_path("analytics.id");
    if (!file_exists(path)) write_file(path, draw_client_id());
    // The id is read back from the file, so later runs report the same client. If it cannot be
    // read, "0" stands in.
    return read_file(path).value_or("0");
}

} // namespace

bool analytics_tracker::is_valid(bool in_is_whole, const char* in_what) const {
    if (!in_is_whole && is_checking_arguments_)
        throw std::invalid_argument(std::string("a hit without its ") + in_what);
    return in_is_whole;
}

bool analytics_tracker::page_view(const std::string& in_path, const std::string& in_title) {
    if (!is_valid(!in_path.empty(), "path")) return false;
    url_variables hit{{"t", "pageview"}, {"dp", in_path}};
    if (!in_title.empty()) hit.add({"dt", in_title});
    send(std::move(hit));
    return true;
}

bool analytics_tracker::track_event(const std::string& in_category, const std::string& in_action,
                                    const std::string& in_label, int in_value) {
    if (!is_valid(!in_category.empty() && !in_action.empty(), "category or action")) return false;
    url_variables hit{{"t", "event"}, {"ec", in_category}, {"ea", in_action}};
    if (!in_label.empty()) hit.add({"el", in_label});
    if (in_value >= 0) hit.add({"ev", in_value});
    send(std::move(hit));
    return true;
}

void analytics_tracker::send(url_variables in_hit) {
    // A logged hit carries only its own fields: version, account and client id are added below,
    // for a host.
    if (host_.empty()) return append_to_log(in_hit.to_string());
    if (client_id_.empty()) client_id_ = kept_client_id();
    in_hit.add({"v", 1});
    in_hit.add({"tid", account_});
    in_hit.add({"cid", client_id_});
    // Dropping the oldest before adding keeps at most eight requests referenced.
    if (requests_.size() == MAX_REQUESTS) requests_.pop_front();
    const std::string url = (is_forcing_ssl_ ? "https://" : "http://") + host_ + "/collect";
    const std::string query = in_hit.to_string();
    // Only the query is measured, not the address before it: 2000 characters may still go as a
    // GET, 2001 go as a POST with the same text as its body.
    requests_.push_back(is_forcing_post_ || query.size() > MAX_GET_SIZE
                            ? make<http_request>(url, query, nullptr)
                            : make<http_request>(url + "?" + query, nullptr));
}

} // namespace engine::device
