#pragma once

#include "engine/runtime/event.h"
#include "engine/vexel/container.h"

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The angel who sometimes waits beside the arch.
class gabriel : public engine::sprite {
    engine::ref<decoration> deco_;

public:
    void show();
    void hide();
    /// Sent as soon as the figure has joined the screen and made its decoration, before its skeleton is read.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

private:
    void init() override;
    void build();
};

} // namespace packbound::stages
