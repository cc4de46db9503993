#pragma once

#include <string>
#include <utility>

namespace packbound {

/// One analytics event, fixed when made. An empty label and a value below 0 are left out of its hit.
class log_data {
public:
    log_data(std::string in_category, std::string in_action, std::string in_label = {}, int in_value = -1)
        : category_(std::move(in_category)), action_(std::move(in_action)), label_(std::move(in_label)),
          value_(in_value) {}

    const std::string& category() const { return category_; }
    const std::string& action() const { return action_; }
    const std::string& label() const { return label_; }
    int value() const { return value_; }

private:
    std::string category_;
    std::string action_;
    std::string label_;
    int value_;
};

/// The event as the debug traces show it.
inline std::string describe(const log_data& in_data) {
    return "category : " + in_data.category() + ", action : " + in_data.action() + ", label : " + in_data.label() +
           ", value : " + std::to_string(in_data.value());
}

} // namespace packbound
