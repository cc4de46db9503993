#pragma once

#include "game/ui/popup/args/dungeon_result_detail_arg.h"

namespace packbound {

/// The result of a dungeon run, which its detail repeats.
struct dungeon_result_arg : dungeon_result_detail_arg {};

} // namespace packbound
