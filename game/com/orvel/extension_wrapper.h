#pragma once

#include "engine/device/extension_context.h"

namespace packbound::com::orvel {

/// Holds the native side of one extension, and re-sends its notices as events named after their code.
/// Where the extension is missing, every call does nothing.
class extension_wrapper : public engine::event_dispatcher {
public:
    /// Carries the notice's code and its level.
    using status_event = engine::event<const std::string&, const std::string&>;

protected:
    explicit extension_wrapper(const char* in_extension_id);
    void init() override;

    template <class... Args>
    engine::device::native_value call(std::string_view in_name, const Args&... in_arguments) const {
        return context_ ? context_->call(in_name, {{as_native(in_arguments)...}}) : engine::device::native_value();
    }

private:
    template <class T> static engine::device::native_value as_native(const T& in_value) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, unsigned>)
            return static_cast<double>(in_value);
        else
            return in_value;
    }

    engine::ref<engine::device::extension_context> context_;
};

} // namespace packbound::com::orvel
