#pragma once

#include "game/ui/popups/infinite_bridge_revival/infinite_bridge_revival.h"

namespace packbound::ui::popups {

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
