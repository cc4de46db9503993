#pragma once

namespace packbound {

/// The deck whose reward is the pet to be chosen.
struct pet_select_take_arg {
    int deck_index = -1;
};

} // namespace packbound
