#pragma once

#include <optional>
#include <vector>

#include "game/logic/cube/data/cube_data.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::cube::util::util_stat {

/// A random choice of the row's stats, unsorted and never all 0 if the row can help it. Nothing when it gives none.
std::optional<std::vector<obj::stat_data>> stat_make(const data::cube_data& in_row);
/// A random choice of the row's options, in the order drawn.
std::vector<ability::data::ability_stat_data> ability_make(const data::cube_data& in_row);

} // namespace packbound::logic::cube::util::util_stat
