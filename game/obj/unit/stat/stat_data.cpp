/*
 * Saves and loads one stat under the keys "i" and "v", and repairs percent stats that are out of
 * range.
 */
#include "game/obj/unit/stat/stat_data.h"

#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::obj {

namespace {
constexpr double REPAIRED_PERCENT_VALUE = 0.25;
}

engine::json stat_data::save() const { return engine::json::object({{"i", index_}, {"v", value_}}); }

bool stat_data::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    index_ = in_data["i"].as_int();
    value_ = in_data["v"].as_number();
    return true;
}

bool stat_data::check_exception() {
    // Shares must stay below 1: 1.5 becomes 0.25, while a flat stat keeps its value.
    if (!stat_manager::getInstance().is_percent_unit(index_) || value_ < 1) return false;
    value_ = REPAIRED_PERCENT_VALUE;
    return true;
}

} // namespace packbound::obj
