#pragma once

#include "game/com/orvel/extension.h"

namespace packbound::handler::common {

/// Carries the game's requests for web pages, vibration and device notices to the common extension.
class common_handler_android : public engine::object {
public:
    /// Hands over the server information, and from the first call on listens to the game.
    bool init_info();
    /// Asked anew each time; 0 when there is no answer.
    int network_status() const;

private:
    engine::ref<com::orvel::extension> ane_ = engine::make<com::orvel::extension>();
    bool did_add_event_ = false;
};

} // namespace packbound::handler::common
