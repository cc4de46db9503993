#pragma once

#include <array>

namespace packbound::logic::game {

/// The experience that one battle gave to the hero and to the pet in each team slot.
struct all_unit_exp_data {
    struct share {
        /// The full set or the pet; -1 for an empty slot.
        int index = -1;
        int exp = 0;
    };

    share hero;
    std::array<share, 3> pets;
};

} // namespace packbound::logic::game
