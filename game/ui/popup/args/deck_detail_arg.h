#pragma once

namespace packbound {

/// The deck to show.
struct deck_detail_arg {
    int deck_index = -1;
};

} // namespace packbound
