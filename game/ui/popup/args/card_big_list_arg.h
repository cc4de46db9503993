#pragma once

#include <vector>

namespace packbound {

/// The cards to leaf through, and the one shown first.
struct card_big_list_arg {
    std::vector<int> card_index_vec;
    int select_card_index = -1;
};

} // namespace packbound
