#pragma once

#include "game/contents/blacksmith/forge_grid.h"

namespace packbound::contents::blacksmith_stat_reset::equipment::list {

/// The cells of the rows, by kind.
namespace contents = blacksmith::forge_cell;

} // namespace packbound::contents::blacksmith_stat_reset::equipment::list
