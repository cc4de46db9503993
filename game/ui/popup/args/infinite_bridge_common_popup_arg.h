#pragma once

#include <string>

#include "engine/runtime/callback.h"

namespace packbound {

/// A message of the infinite bridge with one button.
struct infinite_bridge_common_popup_arg {
    std::string btn_str;
    std::string desc;
    /// Runs when the button is pressed, but not when the popup is only closed.
    engine::callback<> callback;
};

} // namespace packbound
