#pragma once

#include "game/com/orvel/facebook.h"

namespace packbound::handler::facebook {

/// Starts the social-network extension, which is all the game asks of it.
class facebook_handler {
public:
    /// False when it has been started before.
    bool init() {
        if (did_init_) return false;
        ane_ = engine::make<com::orvel::facebook>();
        ane_->init(true);
        did_init_ = true;
        return true;
    }

private:
    engine::ref<com::orvel::facebook> ane_;
    bool did_init_ = false;
};

} // namespace packbound::handler::facebook
