#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// What the bridge is, which rebirth pieces a rebirth pays and which keepers guard it, in three tabs. It changes
/// nothing of the player's.
class infinite_bridge_reward : public popup_base {
protected:
    // The keepers' pictures stand in the boss dungeon's information atlas.
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void refresh() override;
    void refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;

private:
    void init_desc(const engine::rect& in_room);
    void init_pieces(const engine::rect& in_room);
    void init_keepers(const engine::rect& in_room);
    void select(int in_type);

    tab_list_abstract* tabs_ = nullptr;
    std::vector<engine::ref<engine::sprite>> parts_;
};

} // namespace packbound::ui::popups
