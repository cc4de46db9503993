#pragma once

#include <optional>
#include <vector>

#include "game/logic/cube/data/cube_data.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::cube::util {

/// The rolls of a new cube's stats and options.
class util_stat {
public:
    /// A random choice among the candidates, unsorted; an all-0 roll trades its first stat for a fresh roll of one
    /// that can be above 0. Nothing when it gives none.
    std::optional<std::vector<obj::stat_data>>
    stat_make(const std::vector<equipment::data::equipment_stat_minmax_data>& in_candidates, int in_count_min,
              int in_count_max) const;
    /// A random choice among the option candidates, in the order drawn; none when the row gives none.
    std::optional<std::vector<ability::data::ability_stat_data>>
    ability_make(const std::vector<ability::data::ability_stat_minmax_data>& in_candidates, int in_count_min,
                 int in_count_max) const;
};

} // namespace packbound::logic::cube::util
