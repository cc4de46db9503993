#pragma once

#include "game/ui/popup/args/act_result_arg.h"

namespace packbound {

/// The result of a run of a five-act dungeon.
struct dungeon_result_arg : act_result_arg {
    int dungeon_index = 0;
};

} // namespace packbound
