/*
 * Writes a reward as a JSON object with four short keys and reads it back. Loading changes the
 * shared record in place, so other holders see the new values, and it leaves the attachment
 * untouched.
 */
#include "game/obj/reward/logic/reward_data.h"

#include <limits>

namespace packbound::obj {

engine::json reward_data::save() const {
    return engine::json::object(
        {{"t", record_->type}, {"i", record_->index}, {"v", record_->value}, {"r", record_->ratio}});
}

bool reward_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    record_->type = in_data["t"].as_int();
    record_->index = in_data["i"].as_int();
    constexpr double MISSING = std::numeric_limits<double>::quiet_NaN();
    record_->value = in_data["v"].as_number(MISSING);
    record_->ratio = in_data["r"].as_number(MISSING);
    return true;
}

} // namespace packbound::obj
