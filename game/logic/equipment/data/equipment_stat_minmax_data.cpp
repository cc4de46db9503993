/*
 * Reads stat ranges from table columns and rolls values from them, fractional or whole depending
 * on the stat's unit.
 */
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/util/util.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::equipment::data {

std::optional<equipment_stat_minmax_data> read_stat_range(const engine::json& in_row, const std::string& in_prefix) {
    const int stat = in_row[in_prefix + "_i"].as_int(-1);
    const double least = in_row[in_prefix + "_mi"].as_number(-1);
    const double most = in_row[in_prefix + "_ma"].as_number(-1);
    // An absent column reads as -1, so an incomplete group gives no range, while 0 is a valid
    // bound.
    if (stat < 0 || least < 0 || most < 0) return std::nullopt;
    // A least value of 8 with a greatest of 5 becomes the range 5 to 5.
    return equipment_stat_minmax_data{stat, std::min(least, most), most};
}

double roll_stat(const equipment_stat_minmax_data& in_range) {
    if (obj::stat_manager::getInstance().is_percent_unit(in_range.index()))
        return game_util::rand_number(in_range.value_max(), in_range.value_min());
    // Both bounds are converted to whole numbers before the roll, not the result after it.
    return game_util::rand_int(engine::to_int(in_range.value_max()), engine::to_int(in_range.value_min()));
}

} // namespace packbound::logic::equipment::data
