#pragma once

#include <string>

namespace packbound {

/// One analytics event. An empty label and a value below 0 are left out of its hit.
struct log_data {
    std::string category;
    std::string action;
    std::string label = {};
    int value = -1;

    /// For the debug trace.
    std::string describe() const {
        return "category : " + category + ", action : " + action + ", label : " + label +
               ", value : " + std::to_string(value);
    }
};

} // namespace packbound
