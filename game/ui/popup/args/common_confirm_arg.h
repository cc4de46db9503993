#pragma once

#include <string>

#include "engine/runtime/callback.h"

namespace packbound {

/// A question with one labelled action.
struct common_confirm_arg {
    std::string btn_str;
    std::string desc;
    engine::callback<> callback;
};

} // namespace packbound
