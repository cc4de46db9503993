#pragma once

#include "engine/runtime/callback.h"

namespace packbound {

/// The question before a buff doll is bought.
struct buff_doll_buy_confirm_arg {
    int item_index = 0;
    /// Runs when the player confirms.
    engine::callback<> callback;
};

} // namespace packbound
