#pragma once

#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popups/revival/revival.h"

namespace packbound::ui::popups {

/// A lost floor of the bridge: revive the party for rubies, twice a floor at most, play the floor again from its
/// lobby, or leave.
class infinite_bridge_revival : public revival::revival_abstract {
public:
    using arg_type = infinite_bridge_revival_arg;

    /// Its arrows stand still once they have popped in.
    infinite_bridge_revival()
        : revival_abstract({.ground_fills_screen = true, .stops_hidden_arrows = false, .plays_popped_arrows = false}) {}

    /// Keeps the floor's gold, wave, rewards and revivals before the base shows.
    bool show(popup_arg in_arg = {}) override {
        if (const auto* const given = in_arg.as<infinite_bridge_revival_arg>())
            set_arg({.gold = given->gold,
                     .phase = given->phase,
                     .reward_vec = given->reward_vec,
                     .revival_count = given->revival_count});
        return revival_abstract::show(in_arg);
    }

protected:
    /// Its `init` is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    /// The title and the panel, the tombstone, the description, the retry text and arrow, the revival text and
    /// arrow, the gold, the buff dolls and the buttons.
    void build_parts() override;
    int retry_floor() const override;
    const engine::event<>& retry_event() const override { return game_enum::EVENT_RETRY_STAGE; }
    void on_leave() override {}
    /// The bridge starts no tutorial; only the world button of a lost floor moves the map tutorial on.
    bool runs_map_tutorial() const override { return false; }
    bool syncs_game_mode() const override { return false; }
    /// Only the tombstone is heard, and the base's hide stops that.
    bool forgets_listeners_on_hide() const override { return false; }
    void onHide() override;
};

} // namespace packbound::ui::popups
