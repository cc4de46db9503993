#pragma once

namespace packbound {

/// The short sword to explain.
struct reinforcement_short_sword_arg {
    int equipment_index = -1;
};

} // namespace packbound
