#pragma once

#include <utility>

#include "game/contents/character_manage/layout.h"
#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::contents::character_detail {

/// The share of the character sheet's height that a view's parts take under it: all of it, unless the view says less.
template <class Base> inline constexpr double sheet_share_v = 1;
/// What a part fills, from its own origin, where its popup stands it: the sheet's width and the part's share of its
/// height.
inline engine::rect part_room(double in_share) {
    const engine::rect sheet = character_manage::layout::sheet();
    return {0, 0, sheet.width, std::round(sheet.height * in_share)};
}

/// What a detail part keeps: its type, its two flags, then its list holder, which no part of these views fills.
struct detail_part_fields {
    /// A part that listens takes its own listeners off in its `remove_event`.
    static constexpr bool removes_own_listeners = true;
    explicit detail_part_fields(int in_type) : type_(in_type) {}
    int type_ = -1;
    bool did_add_event_ = false;
    /// Set by a part once it has done its first-show work; cleared only when the part goes.
    bool did_reset_ = false;
    engine::ref<list_obj> list_obj_;
};

/// What the duel's parts and the bridge keeper's have in common: one of the three parts that take turns beneath a
/// read-only character view, built at once through its own `init`. It hears what it listens to only while it is shown.
class detail_part : public character_manage::listed_part_of<detail_part_fields> {
protected:
    /// The part's type; once made, the part builds its widgets through its own `init(atlas)`.
    /// Its popup hides it right after building it, so it is not hidden here.
    detail_part(int in_type, engine::texture_atlas* in_atlas) : listed_part_of(in_type), init_atlas_(in_atlas) {}

    using listed_part_of::init;

private:
    /// The step right after construction, where the part's own `init` is reached.
    void made() final { init(std::exchange(init_atlas_, nullptr)); }

    /// Only until the part has been built.
    engine::texture_atlas* init_atlas_;
};

/// A part of the duel's view, shown for the player's own hero or for the opponent.
class manage_part_abstract : public detail_part {
public:
    static constexpr int TYPE_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

    /// `is_hero` says whether the view shows the player's own duel hero.
    virtual void show(bool /*in_is_hero*/) { detail_part::show(); }

protected:
    /// A duel part is always told whose loadout it shows.
    using detail_part::show;
    manage_part_abstract(int in_type, engine::texture_atlas* in_atlas) : detail_part(in_type, in_atlas) {}
};

} // namespace packbound::contents::character_detail
