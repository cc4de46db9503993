#pragma once

namespace packbound {

/// The owned rebirth piece to be used.
struct rebirth_piece_use_arg {
    int piece_index = -1;
};

} // namespace packbound
