#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/util/util.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::equipment::data {

std::optional<equipment_stat_minmax_data> equipment_stat_minmax_data::read(const engine::json& in_row,
                                                                           const std::string& in_prefix) {
    const int stat = in_row[in_prefix + "_i"].as_int(-1);
    const double least = in_row[in_prefix + "_mi"].as_number(-1);
    const double most = in_row[in_prefix + "_ma"].as_number(-1);
    if (stat < 0 || least < 0 || most < 0) return std::nullopt;
    return equipment_stat_minmax_data{stat, std::min(least, most), most};
}

double equipment_stat_minmax_data::roll() const {
    if (obj::stat_manager::getInstance().is_percent_unit(index_)) return game_util::rand_number(max_, min_);
    return game_util::rand_int(engine::to_int(max_), engine::to_int(min_));
}

} // namespace packbound::logic::equipment::data
