#pragma once

#include <optional>
#include <vector>

namespace packbound {

/// The cards to leaf through, and the one shown first.
struct card_big_list_arg {
    /// None when the caller gave no list: the view then closes at once.
    std::optional<std::vector<int>> card_index_vec;
    int select_card_index = -1;
};

} // namespace packbound
