#pragma once

#include "game/ui/popup/args/revival_arg.h"

namespace packbound {

/// A lost floor of the bridge: the wave in which the party fell, and what it had gathered.
using infinite_bridge_revival_arg = revival_arg;

/// A lost duel with the rebirth keeper, which has nothing to show.
using infinite_bridge_rebirth_revival_arg = revival_arg;

} // namespace packbound
