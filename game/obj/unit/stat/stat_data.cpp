#include "game/obj/unit/stat/stat_data.h"

#include "game/obj/unit/stat/stat_enum.h"

namespace packbound::obj {

namespace {
constexpr double REPAIRED_PERCENT_VALUE = 0.25;
}

engine::json stat_data::save() const { return engine::json::object({{"i", index}, {"v", value}}); }

bool stat_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    index = in_data["i"].as_int();
    value = in_data["v"].as_number();
    return true;
}

bool stat_data::check_exception() {
    if (!stat_enum::is_percent_unit(index) || value < 1) return false;
    value = REPAIRED_PERCENT_VALUE;
    return true;
}

} // namespace packbound::obj
