#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/timer.h"

#include <optional>
#include <string>

namespace engine {

class http_request;
struct http_result;

// Watches whether a web page answers: it asks at the start, and then twice a minute.
class url_monitor : public event_dispatcher {
public:
    // Sent with the first answer and with every change of it.
    static constexpr event<> STATUS{"status"};

    explicit url_monitor(std::string in_url) : url_(std::move(in_url)) {}

    void start();
    bool available() const { return available_.value_or(false); }
    // The HTTP status of the last probe; 0 when it got none.
    int status_code() const { return status_code_; }

private:
    void probe();
    void on_answer(const http_result& in_result);
    void report(bool in_available, int in_status_code);

    std::string url_;
    ref<http_request> request_;
    timer_id timer_ = 0;
    std::optional<bool> available_;
    int status_code_ = 0;
};

} // namespace engine
