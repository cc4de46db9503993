#pragma once

#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popups/revival/revival.h"

namespace packbound::ui::popups {

/// A lost duel with the keeper: only the hero's revival, as often as the player pays, or the way back to the hub.
class infinite_bridge_rebirth_revival : public revival::revival_abstract {
public:
    using arg_type = infinite_bridge_rebirth_revival_arg;

    /// The title, the tombstone, the way up and the world button, and nothing else; the arrow stands still once it
    /// has popped in.
    infinite_bridge_rebirth_revival()
        : revival_abstract({.has_down = false,
                            .has_panel = false,
                            .has_buff_dolls = false,
                            .has_menus = false,
                            .ground_fills_screen = true,
                            .stops_hidden_arrows = false,
                            .plays_popped_arrows = false}) {}

protected:
    /// Its `init` is the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    void build_parts() override;
    void pop_choices() override;
    void on_popped(engine::display_object* in_part) override;
    int shop_type() const override;
    void on_leave() override {}
    /// The bridge starts no tutorial, and the duel's world button moves none on.
    bool runs_map_tutorial() const override { return false; }
    bool world_advances_map_tutorial() const override { return false; }
    bool syncs_game_mode() const override { return false; }
    /// Only the tombstone is heard, and the base's hide stops that.
    bool forgets_listeners_on_hide() const override { return false; }
    void onHide() override;
};

} // namespace packbound::ui::popups
