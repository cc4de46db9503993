#pragma once

#include "engine/runtime/object.h"
#include "engine/runtime/url_variables.h"

#include <deque>
#include <string>

namespace engine {
class http_request;
}

namespace engine::device {

// A web-analytics client. With a host it sends each hit there. Without one nothing leaves the machine: hits are
// appended to "analytics.log" in the data folder, of which one older part is kept.
class analytics_tracker : public object {
public:
    static constexpr long MAX_LOG_SIZE = 128 * 1024;
    // A hit longer than this goes as a POST even when GET is allowed.
    static constexpr std::size_t MAX_GET_SIZE = 2000;

    analytics_tracker(std::string in_account, std::string in_host)
        : account_(std::move(in_account)), host_(std::move(in_host)) {}

    // With checking on, a hit without its path, category or action throws; with it off, it is refused with false.
    void set_check_arguments(bool in_is_on) { is_checking_arguments_ = in_is_on; }
    // Otherwise a short hit goes as a GET.
    void set_force_post(bool in_is_on) { is_forcing_post_ = in_is_on; }
    // Otherwise hits go over plain HTTP.
    void set_force_ssl(bool in_is_on) { is_forcing_ssl_ = in_is_on; }

    // An empty title or label and a value below 0 are left out.
    bool page_view(const std::string& in_path, const std::string& in_title);
    bool track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label,
                     int in_value);

private:
    bool is_valid(bool in_is_whole, const char* in_what) const;
    void send(url_variables in_hit);

    std::string account_;
    std::string host_;
    std::string client_id_;
    std::deque<ref<http_request>> requests_;
    bool is_checking_arguments_ = true;
    bool is_forcing_post_ = false;
    bool is_forcing_ssl_ = false;
};

} // namespace engine::device
