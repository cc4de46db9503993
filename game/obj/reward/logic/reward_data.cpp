#include "game/obj/reward/logic/reward_data.h"

#include <limits>

namespace packbound::obj {

engine::json reward_data::save() const {
    return engine::json::object({{"t", type_}, {"i", index_}, {"v", value}, {"r", ratio_}});
}

bool reward_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    type_ = in_data["t"].as_int();
    index_ = in_data["i"].as_int();
    constexpr double MISSING = std::numeric_limits<double>::quiet_NaN();
    value = in_data["v"].as_number(MISSING);
    ratio_ = in_data["r"].as_number(MISSING);
    return true;
}

} // namespace packbound::obj
