#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::roulette {

/// Mirrors the free roulette spins that the server keeps.
class roulette_connect_manager : public engine::event_dispatcher, public engine::singleton<roulette_connect_manager> {
public:
    /// The server has told the count of free spins.
    static constexpr engine::event<int> EVENT_FREE_COUNT{"event_free_count"};

    /// Asks for the count, and tells the player when a spin has been added.
    bool free_refresh();
    int free_count() const { return free_count_; }

private:
    void on_free_refresh(const network::reply& in_reply);

    int free_count_ = 0;
};

} // namespace packbound::logic::roulette
