/*
 * Keeps the point total together with the one before it. Changes made through point are saved
 * first and announced afterwards, while a reset or a server load saves without an event.
 */
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"

#include <utility>

#include "engine/runtime/numbers.h"
#include "game/logic/blacksmith/reinforcement/data/save_data.h"

namespace packbound::logic::blacksmith::reinforcement {

void reinforcement_info_manager::point(int in_point) {
    // The exchange stores the new total and hands back the old one in a single step.
    prev_point_ = std::exchange(point_, in_point);
    data::save_data::getInstance().save();
    dispatch_event(EVENT_REFRESH_POINT);
}

bool reinforcement_info_manager::add_point(int in_point) {
    // Added as doubles, so the sum cannot overflow an int before the conversion.
    point(engine::to_int(static_cast<double>(point_) + in_point));
    return true;
}

bool reinforcement_info_manager::reset() {
    point_ = 0;
    prev_point_ = 0;
    data::save_data::getInstance().save();
    return true;
}

void reinforcement_info_manager::load_from_server(int in_point) {
    prev_point_ = point_ = in_point;
    data::save_data::getInstance().save();
}

engine::json reinforcement_info_manager::save() const { return engine::json::object({{"p", point_}}); }

bool reinforcement_info_manager::load(const engine::json& in_data) {
    // Null data leaves the total untouched.
    if (in_data.is_null()) return false;
    point_ = in_data["p"].as_int();
    return true;
}

} // namespace packbound::logic::blacksmith::reinforcement
