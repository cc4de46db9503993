#pragma once

#include "game/ui/popup/args/result_arg.h"

namespace packbound {

/// A cleared floor of the bridge, and what it paid.
struct infinite_bridge_result_arg : result_arg {};

} // namespace packbound
