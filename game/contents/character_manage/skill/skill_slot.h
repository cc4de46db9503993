#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/slot/slot_row.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::contents::character_manage {

namespace skill::slot {

class skill_slot_row;

/// What every screen's skill slot shares: the empty frame, the skill's icon, which alone takes a touch, the
/// selection mark and, on the third, the lock. An empty one takes no touches.
class skill_slot_base : public inventory::slot::slot_base {
public:
    /// At its empty frame's own size, from its own origin: the row places it. The lock of the third lies over the
    /// selection mark.
    skill_slot_base(int in_type, const engine::texture_atlas* in_atlas, skill_slot_row* in_owner);

    /// Shows or hides the selection mark; true.
    bool select() override;
    bool unselect() override;
    /// From the skill table; false, and the slot emptied, for a skill not in it (-1 included).
    bool set_info(int in_skill_index);
    /// Emptied: no mark, no skill, no picture, the lock by the slot's kind. True.
    bool reset() override;
    /// Loads a picture into the icon, queued; false without an icon.
    bool load_img(const std::string& in_path);
    bool is_enable_touch() const override { return skill_index_ >= 0; }
    /// -1 while empty.
    int skill_index() const { return skill_index_; }

protected:
    /// Only the skill's picture takes the touch, so a slot whose picture is not there yet ignores it; the ground
    /// under it swallows touches.
    engine::display_object* touch_target() override;
    /// Built once made, on the empty skill frame.
    void init() override;
    void init_pic() override;
    void on_dispose() override;
    /// The skill's picture, the slot's touch target; null before the slot is built.
    user_pic* icon() const { return pic_; }

    /// A slot whose own build ends in `reset` clears this, so that it is emptied once, after all its parts.
    bool resets_when_built_ = true;
    /// Whether a fill also sets the lock again by the slot's kind, as the detail views' slots do.
    bool sets_lock_on_fill_ = false;
    /// Whether emptying clears the picture before the mark and the skill, as the duel's slots do.
    bool clears_picture_first_ = false;
    /// Whether emptying sets the lock again by the slot's kind; the duel's lock stays as it was built.
    bool sets_lock_on_empty_ = true;

private:
    void add_lock(engine::container* in_parent);
    /// The lock shows on the third slot alone.
    void show_lock();

    int skill_index_ = -1;
    /// The empty frame, which swallows touches.
    engine::ref<engine::image> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<select_mark> deco_select_;
    /// Shown only on the third slot.
    engine::ref<engine::image> img_lock_;
    /// What the slot is built from once it is made.
    const engine::texture_atlas* atlas_;
};

/// What a slot's selection tells: the slot's kind and its skill, -1 for none.
struct select_data {
    int type = -1;
    int skill_index = -1;
};

/// One of the hero's skill slots.
class slot : public skill_slot_base {
public:
    using skill_slot_base::skill_slot_base;
};

/// What every screen's row of skill slots shares. A touch that selects one tells its host which slot and which
/// skill, by an event that the host hears only while it listens.
class skill_slot_row : public inventory::slot::slot_row {
public:
    static constexpr engine::event<const select_data&> EVENT_SELECT{"event_select"};
    /// Where a row's slot of a kind stands in the row.
    using place_at = std::function<engine::point(int in_type)>;

    /// Selects the slot of that kind without telling the host; on the slot already selected it takes the skill off,
    /// as a touch does. False when there is no such slot.
    bool select_using_slot_index(int in_type);

protected:
    /// Tells the host which slot and which skill.
    void selected_by_touch(int in_type) override;
    /// The slots, in the order of their kinds; a row takes in skill slots alone.
    std::vector<skill_slot_base*> skill_slots() const;
};

/// The hero's three skill slots side by side.
class slot_list : public skill_slot_row {
public:
    /// The three slots, each where its kind stands.
    slot_list(const engine::texture_atlas* in_atlas, const place_at& in_place_at);

    /// Draws each slot from the current set's record; the selection stays.
    void refresh();

protected:
    /// The equip sound, then the slot emptied in the current set, with save, event and notice.
    bool take_off(int in_type) override;
};

} // namespace skill::slot

} // namespace packbound::contents::character_manage
