#include "game/obj/reward/logic/reward_data.h"

namespace packbound::obj {

engine::json reward_data::save() const {
    return engine::json::object({{"t", type_}, {"i", index_}, {"v", value}, {"r", ratio_}});
}

bool reward_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    type_ = in_data["t"].as_int();
    index_ = in_data["i"].as_int();
    value = in_data["v"].as_number();
    ratio_ = in_data["r"].as_number();
    return true;
}

} // namespace packbound::obj
