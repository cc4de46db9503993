#pragma once

#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

/// What the bridge is, which rebirth pieces a rebirth pays and which keepers guard it, in three tabs of the help
/// screens' frame. It changes nothing of the player's.
class infinite_bridge_reward : public help_popup_abstract {
protected:
    // The keepers' pictures stand in the boss dungeon's information atlas.
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
    bool opens_silently() const override { return true; }
};

} // namespace packbound::ui::popups
