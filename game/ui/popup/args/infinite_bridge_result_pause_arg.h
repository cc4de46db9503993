#pragma once

#include "game/ui/popup/args/pause_arg.h"

namespace packbound {

/// The bridge's pause outside a fight, which needs nothing from its opener.
using infinite_bridge_result_pause_arg = pause_arg;

} // namespace packbound
