#pragma once

#include "game/contents/blacksmith_reinforcement/equipment/list/contents/contents.h"

namespace packbound::contents::blacksmith_stat_reset::equipment::list {

/// The cells of the rows, by kind.
namespace contents = blacksmith_reinforcement::equipment::list::contents;

} // namespace packbound::contents::blacksmith_stat_reset::equipment::list
