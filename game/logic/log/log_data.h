#pragma once

#include <string>

namespace packbound::logic::log {

/// One analytics event. An empty label and a value below 0 are left out of its hit.
struct log_data {
    std::string category;
    std::string action;
    std::string label = {};
    int value = -1;

    /// For the debug trace.
    std::string describe() const;
};

/// One analytics page view.
struct page_view {
    std::string path;
    std::string title = {};
};

} // namespace packbound::logic::log
