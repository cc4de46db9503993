#pragma once

#include "game/ui/popup/args/common_confirm_arg.h"

namespace packbound {

/// A question or notice of the infinite bridge, with one button that runs the callback; closing runs nothing.
struct infinite_bridge_common_popup_arg : common_confirm_arg {};

} // namespace packbound
