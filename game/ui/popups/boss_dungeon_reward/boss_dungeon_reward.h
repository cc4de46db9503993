#pragma once

#include "game/ui/popups/help/help_popup.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// What the boss dungeon is, what it pays and who lives in it: pages about the mode, the three pieces that only it
/// drops, a deck's pieces and two more rewards, and its sixteen bosses. Every opening starts on the first tab.
class boss_dungeon_reward : public help_popup_abstract {
protected:
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
};

/// The fire mountain's own account of itself, in its own words whatever the language: the mode, its two armours
/// with their stats, abilities and set, the four stones it drops, and its monsters.
class fire_mountain_help : public help_popup_abstract {
protected:
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
};

} // namespace packbound::ui::popups
