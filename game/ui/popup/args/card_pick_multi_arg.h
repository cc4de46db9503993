#pragma once

#include <vector>

namespace packbound {

/// The cards of a paid pick, of which the player keeps one.
struct card_pick_multi_arg {
    std::vector<int> card_index_vec;
};

} // namespace packbound
