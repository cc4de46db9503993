#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/log/log_enum.h"

#include <map>
#include <string>
#include <string_view>

namespace packbound::logic::log {

/// The front through which the game reports analytics and writes its debug trace.
class log : public engine::singleton<log> {
public:
    /// False, and nothing is reported, without a category or an action. The value loses its fraction.
    bool track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label = {},
                     double in_value = -1);
    bool track_page_view(const std::string& in_path, const std::string& in_title = {});
    /// Writes "[tag]text" in debug builds.
    void print_trace(std::string_view in_tag, std::string_view in_str);
};

/// A stopwatch by name, for debug builds.
class log_game_speed : public engine::singleton<log_game_speed> {
public:
    bool start(const std::string& in_name);
    /// Writes the milliseconds since the start of that name.
    bool end(const std::string& in_name);

private:
    std::map<std::string, double> starts_;
};

} // namespace packbound::logic::log
