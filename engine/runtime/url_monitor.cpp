#include "engine/runtime/url_monitor.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/runtime/http.h"

namespace engine {
namespace {

// The first answer holds up the start; later ones may take longer before a working connection is given up.
constexpr double FIRST_PROBE_LIMIT_MS = 1800;
constexpr double PROBE_LIMIT_MS = 15000;
// How often the kernel's news of the connection is read; the page itself is asked only when there is some.
constexpr double NEWS_PERIOD_MS = 1000;

int open_network_news() {
    const int socket_fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socket_fd < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_fd);
        return -1;
    }
    return socket_fd;
}

std::vector<url_monitor*>& started_monitors() {
    static std::vector<url_monitor*> monitors;
    return monitors;
}

} // namespace

url_monitor::~url_monitor() {
    std::erase(started_monitors(), this);
    clear_timer(news_timer_);
    if (network_news_ >= 0) ::close(network_news_);
}

void url_monitor::start() {
    if (std::exchange(is_started_, true)) return;
    started_monitors().push_back(this);
    network_news_ = open_network_news();
    if (network_news_ >= 0) news_timer_ = set_interval({this, &url_monitor::read_network_news}, NEWS_PERIOD_MS);
    probe();
}

void url_monitor::connection_changed() {
    // A copy: a monitor told may end another.
    const std::vector<url_monitor*> monitors = started_monitors();
    for (url_monitor* const monitor : monitors) {
        if (std::ranges::find(started_monitors(), monitor) != started_monitors().end()) monitor->network_changed();
    }
}

void url_monitor::network_changed() {
    if (is_started_) probe();
}

void url_monitor::probe() {
    // A probe still out is overtaken by the new one.
    request_.dispose_and_reset();
    clear_timer(timer_);
    request_ = make<http_request>(url_, http_request::completion{this, &url_monitor::on_answer});
    timer_ = set_timeout({this, [this] { report(false, 0); }}, available_ ? PROBE_LIMIT_MS : FIRST_PROBE_LIMIT_MS);
}

void url_monitor::on_answer(const http_result& in_result) { report(in_result.ok(), in_result.status); }

void url_monitor::report(bool in_available, int in_status_code) {
    request_.dispose_and_reset();
    clear_timer(timer_);
    timer_ = 0;
    status_code_ = in_status_code;
    if (std::exchange(available_, in_available) != in_available) dispatch_event(STATUS);
}

void url_monitor::read_network_news() {
    bool has_news = false;
    char buffer[8192];
    while (::recv(network_news_, buffer, sizeof buffer, 0) > 0) has_news = true;
    if (has_news) network_changed();
}

} // namespace engine
