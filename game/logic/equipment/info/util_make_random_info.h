#pragma once

#include <vector>

#include "game/logic/equipment/data/equipment_data.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::equipment::info::util_make_random_info {

/// The main stat alone, if the row has one.
std::vector<obj::stat_data> make_stat_test(const data::equipment_data& in_row);
/// The main stat and a random choice of the additional ones, unsorted.
std::vector<obj::stat_data> make_stat(const data::equipment_data& in_row);
/// Rolls new values; a stat for which the row has no range keeps its own.
void reset_stat(const data::equipment_data& in_row, std::vector<obj::stat_data>& in_stats);

} // namespace packbound::logic::equipment::info::util_make_random_info
