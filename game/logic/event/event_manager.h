#pragma once

#include "engine/runtime/singleton.h"

namespace packbound::logic::event {

/// The one event of the game: a gift for visiting its social page.
class event_manager : public engine::singleton<event_manager> {
public:
    /// True until the gift has been taken.
    bool is_exist_event() const;
    /// Called when the application is active again; true when the player has come back from the page for the gift.
    bool check_like_complete();
    /// The community page has no gift.
    bool check_cafe_complete() { return false; }
};

/// Grants what the events promise.
class connect_manager : public engine::singleton<connect_manager> {
public:
    static constexpr double LIKE_GOLD = 100000;
    static constexpr double LIKE_RUBY = 50;

    /// False when the gift has been taken already.
    bool like_complete();
};

} // namespace packbound::logic::event
