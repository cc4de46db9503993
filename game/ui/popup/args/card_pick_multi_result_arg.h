#pragma once

#include <vector>

namespace packbound {

/// The cards gained, in the order of their drawing.
struct card_pick_multi_result_arg {
    std::vector<int> card_index_vec;
};

} // namespace packbound
