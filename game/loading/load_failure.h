#pragma once

#include <vector>

#include "engine/runtime/callback.h"
#include "engine/runtime/singleton.h"

namespace packbound {

/// Tells the player that a file could not be loaded, and gives the touch back that the loading circle took.
class load_failure : public engine::object, public engine::singleton<load_failure> {
public:
    /// For something that the game can go on without.
    void report();
    /// For something that it cannot: closing the message, in any way, runs every retry asked for meanwhile.
    void offer_retry(engine::callback<> in_retry);

private:
    void run_retries();

    std::vector<engine::callback<>> retries_;
};

} // namespace packbound
