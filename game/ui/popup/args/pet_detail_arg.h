#pragma once

namespace packbound {

/// The pet to be shown, owned or not.
struct pet_detail_arg {
    int pet_index = -1;
};

} // namespace packbound
