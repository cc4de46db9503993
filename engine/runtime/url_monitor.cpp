#include "engine/runtime/url_monitor.h"

#include "engine/runtime/http.h"

namespace engine {
namespace {

constexpr double PROBE_INTERVAL_MS = 30000;
// The first answer holds up the start; later ones may take longer before a working connection is given up.
constexpr double FIRST_PROBE_LIMIT_MS = 1800;
constexpr double PROBE_LIMIT_MS = 15000;

} // namespace

void url_monitor::start() {
    if (timer_ == 0) probe();
}

void url_monitor::probe() {
    request_ = make<http_request>(url_, http_request::completion{this, &url_monitor::on_answer});
    timer_ = set_timeout({this, [this] { report(false, 0); }}, available_ ? PROBE_LIMIT_MS : FIRST_PROBE_LIMIT_MS);
}

void url_monitor::on_answer(const http_result& in_result) { report(in_result.ok(), in_result.status); }

void url_monitor::report(bool in_available, int in_status_code) {
    request_.dispose_and_reset();
    clear_timer(timer_);
    timer_ = set_timeout({this, &url_monitor::probe}, PROBE_INTERVAL_MS);
    status_code_ = in_status_code;
    if (std::exchange(available_, in_available) != in_available) dispatch_event(STATUS);
}

} // namespace engine
