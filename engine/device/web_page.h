#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

#include <map>
#include <string>

namespace engine::device {

// The script of a web page that hosts the program. The desktop has no such page, so there nobody listens to the calls.
class web_page : public event_dispatcher, public singleton<web_page> {
public:
    // The name of the page's function, and its argument.
    static constexpr event<const std::string&, const json&> CALL{"call"};

    void call(const std::string& in_function, const json& in_argument = {}) {
        dispatch_event(CALL, in_function, in_argument);
    }
    // Lets the page call back by that name.
    void add_callback(const std::string& in_name, callback<const json&> in_callback) {
        callbacks_[in_name] = std::move(in_callback);
    }
    // The page's side of `add_callback`.
    void answer(const std::string& in_name, const json& in_argument) { callbacks_[in_name](in_argument); }

private:
    std::map<std::string, callback<const json&>> callbacks_;
};

} // namespace engine::device
