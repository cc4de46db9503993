/*
 * Turns reports into events on the game hub, writes the debug trace and times named stretches of
 * code. The reporting calls do not touch the analytics client: ga_handler listens on the hub and
 * does the sending. Trace and stopwatch do nothing outside debug builds.
 */
#include "game/logic/log/log.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/log.h"
#include "engine/runtime/numbers.h"
#include "game/conf.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log_data.h"

namespace packbound::logic::log {

bool log::track_event(const std::string& in_category, const std::string& in_action, const std::string& in_label,
                      double in_value) {
    if (in_category.empty() || in_action.empty()) return false;
    const log_data data{in_category, in_action, in_label, engine::to_int(in_value)};
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TRACK_EVENT, data);
    // print_trace checks for debug itself; asking here saves building the description in other
    // builds.
    if (conf::is_debug()) print_trace("log", describe(data));
    return true;
}

bool log::track_page_view(const std::string& in_path, const std::string& in_title) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TRACK_PAGE_VIEW, {in_path, in_title});
    return true;
}

void log::print_trace(std::string_view in_tag, std::string_view in_str) {
    if (conf::is_debug()) engine::log("[" + std::string(in_tag) + "]" + std::string(in_str));
}

// The stopwatch reads the clock as the code runs: the turn's own time stands still through a turn, and would give 0
// for any code it times.
bool log_game_speed::start(const std::string& in_name) {
    // A second start under the same name replaces the first time.
    if (conf::is_debug()) starts_[in_name] = engine::elapsed_ms();
    return conf::is_debug();
}

bool log_game_speed::end(const std::string& in_name) {
    if (!conf::is_debug()) return false;
    const auto found = starts_.find(in_name);
    // A name that was never started writes nothing and gives false.
    if (found == starts_.end()) return false;
    // The start time is kept, so a later end under the same name measures from the same start.
    engine::log(in_name + " : " + std::to_string(engine::to_int(engine::elapsed_ms() - found->second)));
    return true;
}

} // namespace packbound::logic::log
