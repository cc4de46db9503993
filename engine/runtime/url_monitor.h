#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/timer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class http_request;
struct http_result;

// Watches whether a web page answers: it asks at the start, and again whenever the machine's network connection
// changes. It sets no polling interval of its own.
class url_monitor : public event_dispatcher {
public:
    // Sent with the first answer and with every change of it.
    static constexpr event<> STATUS{"status"};

    explicit url_monitor(std::string in_url) : url_(std::move(in_url)) {}
    ~url_monitor() override;

    void start();
    bool available() const { return available_.value_or(false); }
    // The HTTP status of the last probe; 0 when it got none.
    int status_code() const { return status_code_; }

    // Every started monitor asks its page again. Each monitor's watch of the connection calls it on a change; so does
    // a host that plays the connection's loss or return itself.
    static void connection_changed();

private:
    void network_changed();
    void probe();
    void on_answer(const http_result& in_result);
    void report(bool in_available, int in_status_code);
    void read_network_news();

    std::string url_;
    ref<http_request> request_;
    timer_id timer_ = 0;
    std::optional<bool> available_;
    int status_code_ = 0;
    bool is_started_ = false;
    // The kernel's news of links and addresses that come and go; -1 where it cannot be had.
    int network_news_ = -1;
    timer_id news_timer_ = 0;
};

} // namespace engine
