#pragma once

#include "engine/runtime/object.h"

namespace engine {
class url_monitor;
}

namespace packbound::logic::network {

/// Takes the session offline when the server stops answering, and back online when it answers again.
class network_checker : public engine::object {
public:
    /// The tag of its debug traces.
    static constexpr const char* TAG = "network checker";

    /// Starts watching. A later call only announces the present status, and gives false.
    bool start();
    bool is_available() const;

private:
    engine::ref<engine::url_monitor> mornitor_;
};

} // namespace packbound::logic::network
