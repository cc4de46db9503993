#pragma once

#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popups/revival/revival.h"

namespace packbound::ui::popups {

/// A lost floor of the bridge: revive the party for rubies, twice a floor at most, play the floor again from its
/// lobby, or leave.
class infinite_bridge_revival : public revival::revival {
public:
    infinite_bridge_revival() = default;
    static infinite_bridge_revival_arg sample_arg();

protected:
    explicit infinite_bridge_revival(run_end_layout in_layout) : revival(in_layout) {}

    /// The title and the panel, the tombstone, the description, the retry text and arrow, the revival text and
    /// arrow, the gold, the buff dolls and the buttons.
    void build_parts() override;
    int retry_floor() const override;
    const engine::event<>& retry_event() const override { return game_enum::EVENT_RETRY_STAGE; }
    void on_leave() override {}
    /// The bridge starts no tutorial; only the world button of a lost floor moves the map tutorial on.
    bool runs_map_tutorial() const override { return false; }
    bool syncs_game_mode() const override { return false; }
};

/// A lost duel with the keeper: only the hero's revival, as often as the player pays, or the way back to the hub.
class infinite_bridge_rebirth_revival : public infinite_bridge_revival {
public:
    /// The title, the tombstone, the way up and the world button, and nothing else.
    infinite_bridge_rebirth_revival()
        : infinite_bridge_revival(
              {.has_down = false, .has_panel = false, .has_buff_dolls = false, .has_menus = false}) {}
    static infinite_bridge_rebirth_revival_arg sample_arg() { return {}; }

protected:
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    int shop_type() const override;
    bool world_advances_map_tutorial() const override { return false; }
};

} // namespace packbound::ui::popups
