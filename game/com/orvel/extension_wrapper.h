#pragma once

#include "engine/device/extension_context.h"

namespace packbound::com::orvel {

/// Makes one native call on a context; nothing, and an empty answer, where the extension is missing.
template <class... Args>
engine::device::native_value call_native(engine::device::extension_context* in_context, std::string_view in_name,
                                         const Args&... in_arguments) {
    return in_context ? in_context->call(in_name, {{engine::device::native_value(in_arguments)...}})
                      : engine::device::native_value();
}

/// Holds the native side of one extension, and re-sends its notices as events named after their code.
/// Where the extension is missing, every call does nothing.
class extension_wrapper : public engine::event_dispatcher {
public:
    /// Carries the notice's code and its level.
    using status_event = engine::event<const std::string&, const std::string&>;

protected:
    explicit extension_wrapper(const char* in_extension_id);

    engine::ref<engine::device::extension_context> context_;
};

} // namespace packbound::com::orvel
