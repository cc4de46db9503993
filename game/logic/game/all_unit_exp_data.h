#pragma once

namespace packbound::logic::game {

/// The experience that one battle gave to the hero and to the pet in each team slot; an index of -1 got nothing.
struct all_unit_exp_data {
    /// The hero's full set.
    int hero_idx = -1;
    int hero_exp = 0;
    int pet1_idx = -1;
    int pet1_exp = 0;
    int pet2_idx = -1;
    int pet2_exp = 0;
    int pet3_idx = -1;
    int pet3_exp = 0;
};

} // namespace packbound::logic::game
