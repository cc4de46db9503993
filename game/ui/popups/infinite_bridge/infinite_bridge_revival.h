#pragma once

#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popups/revival/revival.h"

namespace packbound::ui::popups {

/// A lost floor of the bridge: revive the party for rubies, twice a floor at most, play the floor again from its
/// lobby, or leave.
class infinite_bridge_revival : public revival {
public:
    infinite_bridge_revival() = default;
    static infinite_bridge_revival_arg sample_arg();

protected:
    explicit infinite_bridge_revival(bool in_has_panel) : revival(in_has_panel) {}

    int retry_floor() const override;
    const engine::event<>& retry_event() const override { return game_enum::EVENT_RETRY_STAGE; }
    void on_leave() override {}
};

/// A lost duel with the keeper: only the hero's revival, as often as the player pays, or the way back to the hub.
class infinite_bridge_rebirth_revival : public infinite_bridge_revival {
public:
    infinite_bridge_rebirth_revival() : infinite_bridge_revival(false) {}
    static infinite_bridge_rebirth_revival_arg sample_arg() { return {}; }

protected:
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    int shop_type() const override;
};

} // namespace packbound::ui::popups
