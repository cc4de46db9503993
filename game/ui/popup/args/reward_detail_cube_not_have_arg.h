#pragma once

#include "game/ui/popup/args/reward_detail_cube_have_arg.h"

namespace packbound {

/// A kind of cube rather than a rolled one.
using reward_detail_cube_not_have_arg = reward_detail_cube_have_arg;

} // namespace packbound
