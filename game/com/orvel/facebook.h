#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel {

/// The social-network extension.
class facebook : public extension_wrapper {
public:
    facebook() : extension_wrapper(engine::device::extensions::SOCIAL) {}

    void setup(bool in_is_debug) const { call("init", in_is_debug); }
};

} // namespace packbound::com::orvel
