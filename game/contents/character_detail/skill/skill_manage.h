#pragma once

#include "game/contents/character_detail/manage_part_abstract.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/skill/skill_slot.h"

namespace packbound::contents::character_detail::skill {

namespace info {

/// The skill of the selected slot: its picture at 117 x 111, its type, name and description, with no cooltime.
class info_skill : public character_manage::skill::info::info_skill {
public:
    using character_manage::skill::info::info_skill::info_skill;

    /// From the skill table; false, and the panel as it was, for a skill not in it.
    bool set_info(int in_skill_index);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// -1 while empty.
    int skill_index() const { return skill_index_; }
    int skill_type() const { return skill_type_; }

private:
    int skill_type_ = -1;
    int skill_index_ = -1;
};

} // namespace info

namespace slot {

/// One skill slot: the empty frame, the skill's icon, which alone takes a touch, the selection mark and, on the
/// third, the lock.
class slot : public character_manage::skill::slot::slot {
public:
    slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box)
        : character_manage::skill::slot::slot(in_atlas, in_type, in_box) {}

    /// From the skill table; false, and the slot emptied, for a skill not in it.
    bool set_info(int in_skill_index);
    bool reset() {
        set_info(-1);
        return true;
    }
};

using character_manage::skill::slot::select_data;

/// Three slots 145 apart, of which only the first ever holds the loadout's one skill. The duel draws the other two
/// at half strength.
class slot_list : public character_manage::skill::slot::slot_list {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip, double in_unused_alpha = 0.5);

    /// The skill of the player's own duel loadout or of the opponent's; false, the slot left as it was, without it.
    virtual bool refresh(bool in_is_hero);
    /// Selects the slot of that kind and says so; false when there is none.
    bool select_using_slot_index(int in_type);

protected:
    /// Puts a skill into the first slot; -1, or one not in the table, empties it.
    bool refresh_skill(int in_skill_index);

private:
    std::vector<engine::ref<slot>> slots_;
};

} // namespace slot

/// The skill part: the three slots, and above them the panel that describes the selected slot's skill or one picked
/// in a list elsewhere while the part is shown.
class skill_manage : public manage_part_abstract {
public:
    skill_manage(engine::texture_atlas* in_atlas, const engine::rect& in_room);

    /// Shown, the slots read anew and the first selected.
    void show(bool in_is_hero) override;
    using manage_part_abstract::show;
    /// Shows the panel and fills it; false when the skill is not in the table.
    bool set_info(int in_skill_index);

protected:
    void init(engine::texture_atlas* in_atlas) override;
    bool add_event() override;
    virtual engine::ref<slot::slot_list> make_slot_list(const engine::rect& in_strip) const;
    /// The panel is hidden on the first show only.
    void reset();

    engine::rect room_;
    engine::ref<info::info_skill> info_;
    engine::ref<slot::slot_list> slot_;
};

} // namespace packbound::contents::character_detail::skill
