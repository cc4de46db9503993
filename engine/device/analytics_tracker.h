#pragma once

#include "engine/runtime/object.h"
#include "engine/runtime/url_variables.h"

#include <deque>
#include <string>

namespace engine {
class http_request;
}

namespace engine::device {

// A web-analytics client. With a host it posts each hit there over HTTPS. Without one nothing leaves the machine:
// hits are appended to "analytics.log" in the data folder, of which one older part is kept.
class analytics_tracker : public object {
public:
    static constexpr long MAX_LOG_SIZE = 128 * 1024;

    analytics_tracker(std::string in_account, std::string in_host)
        : account_(std::move(in_account)), host_(std::move(in_host)) {}

    // An empty title or label and a value below 0 are left out.
    void page_view(const std::string& in_path, const std::string& in_title);
    void track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label,
                     int in_value);

private:
    void send(url_variables in_hit);

    std::string account_;
    std::string host_;
    std::string client_id_;
    std::deque<ref<http_request>> requests_;
};

} // namespace engine::device
