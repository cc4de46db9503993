/*
 * Wraps the SOCIAL extension, whose one public call passes the debug flag to the native "init" and
 * does nothing without a context.
 */
#pragma once

#include "game/com/orvel/extension_wrapper.h"

namespace packbound::com::orvel {

/// The social-network extension.
class facebook : public extension_wrapper {
public:
    facebook() : extension_wrapper(engine::device::extensions::SOCIAL) {}

    void init(bool in_is_debug) const { call_native(context_.get(), "init", in_is_debug); }

protected:
    using extension_wrapper::init;
};

} // namespace packbound::com::orvel
