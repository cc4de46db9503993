#pragma once

namespace packbound {

/// A difficulty, and the first of the ten stages of a floor.
struct appear_info_arg {
    int level = -1;
    int stage_level = -1;
};

} // namespace packbound
