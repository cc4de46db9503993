#pragma once

#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

namespace infinite_bridge_reward_tabs {

/// What each of the overview's pages shares: the atlas it was given, and a list made the first time it shows.
class infinite_bridge_reward_part_abstract : public part_abstract {
public:
    infinite_bridge_reward_part_abstract(engine::texture_atlas* in_atlas, engine::rect in_room)
        : part_abstract(in_atlas), room_(in_room) {}

protected:
    /// Fills the list holder with its four rows; false before it is made.
    bool fill_list();

    engine::rect room_;
    engine::rect list_area_;
    list_view<int>* list_ = nullptr;
};

/// What the bridge is, in two headed paragraphs.
class desc : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;

private:
    void init() override;
};

/// The four kinds of rebirth piece, each with the range of its values.
class rebirth_piece : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;
    void init_list() override;

private:
    void init() override;
    bool make_list() override;
};

/// The four looks of the rebirth keeper, by name.
class rebirth_keeper : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;
    void init_list() override;

private:
    void init() override;
    bool make_list() override;
};

} // namespace infinite_bridge_reward_tabs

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
