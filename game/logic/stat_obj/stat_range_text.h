#pragma once

#include <string>

#include "game/logic/equipment/data/equipment_stat_minmax_data.h"

namespace packbound::logic::stat_obj {

/// "25~63", "1~3%" or "150": how equipment and cubes show a stat's range.
std::string str_stat_range(const equipment::data::equipment_stat_minmax_data& in_range);

} // namespace packbound::logic::stat_obj
