#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::contents::character_detail {

/// One of the three parts that take turns beneath a read-only character view: the stats, the equipment or the
/// skills. It hears what it listens to only while it is shown.
class manage_part_abstract : public character_manage::listed_part {
public:
    static constexpr int TYPE_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

    using listed_part::listed_part;

    /// `is_hero` says whether the view shows the player's own duel hero.
    virtual void show(bool /*in_is_hero*/) { listed_part::show(); }
    using listed_part::show;
};

} // namespace packbound::contents::character_detail
