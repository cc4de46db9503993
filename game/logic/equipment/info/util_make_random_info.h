#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::equipment::info {

/// Rolls the stats of a piece from its equipment row.
class util_make_random_info : public engine::singleton<util_make_random_info> {
public:
    /// The main stat and a random choice of the additional ones, unsorted.
    std::vector<obj::stat_data> make_stat(const data::equipment_data& in_row) const;
    /// Rolls new values; a stat for which the row has no range keeps its own. False for no stats.
    bool reset_stat(const data::equipment_data& in_row, std::vector<obj::stat_data>& in_stats) const;
    /// The main stat alone, if the row has one.
    std::vector<obj::stat_data> make_stat_test(const data::equipment_data& in_row) const;
};

} // namespace packbound::logic::equipment::info
