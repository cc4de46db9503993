/*
 * Restores a list of stats from a save and puts such lists in order of index; loading does not
 * sort.
 */
#pragma once

#include <algorithm>

#include "game/logic/util/lists.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::stat_obj {

/// Reads saved stats and repairs the impossible ones.
inline std::vector<obj::stat_data> load_stats(const engine::json& in_saved) {
    std::vector<obj::stat_data> stats;
    for (const engine::json* entry : lists::entries(in_saved)) {
        // Starts as (0, 0) and is filled in place; the reference holds until the next
        // emplace_back, which may move the elements.
        obj::stat_data& stat = stats.emplace_back(0, 0);
        stat.load(*entry);
        stat.check_exception();
    }
    return stats;
}

inline void sort_stats(std::vector<obj::stat_data>& in_stats) {
    std::stable_sort(in_stats.begin(), in_stats.end(),
                     [](const obj::stat_data& in_left, const obj::stat_data& in_right) {
                         // Stats with the same index keep their order, as the sort is stable.
                         return in_left.index() < in_right.index();
                     });
}

} // namespace packbound::logic::stat_obj
