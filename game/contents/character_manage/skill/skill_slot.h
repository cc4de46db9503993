#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/slot/slot_row.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::contents::character_manage {

namespace skill::slot {

class skill_slot_row;

/// What a row of skill slots asks of each of its slots.
class skill_slot_base : public inventory::slot::slot_base {
public:
    /// From the skill table; false, and the slot emptied, for a skill not in it (-1 included).
    virtual bool set_info(int in_skill_index) = 0;
    /// -1 while empty.
    virtual int skill_index() const = 0;
};

/// The slot's index, its skill, its frame, picture, selection mark and lock, then its row: the hero's slots and the
/// duel's. Each kind says how it is built and emptied.
template <class Kind> struct skill_slot_fields : Kind {
    int type_ = -1;
    int skill_index_ = -1;
    engine::ref<engine::image> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<select_mark> deco_select_;
    engine::ref<engine::image> img_lock_;
    inventory::slot::slot_row* owner_ = nullptr;
};

/// The hero's slots: the lock set by the slot's kind as it is built, and again by each emptying.
struct hero_slot_kind {
    static constexpr bool SHOWS_LOCK_WHEN_BUILT = true;
    static constexpr bool SETS_LOCK_ON_FILL = false;
    static constexpr bool CLEARS_PICTURE_FIRST = false;
    static constexpr bool SETS_LOCK_ON_EMPTY = true;
};

/// The duel's slots: emptying clears the picture before the mark and the skill, and leaves the lock as it was built.
struct duel_slot_kind {
    static constexpr bool SHOWS_LOCK_WHEN_BUILT = true;
    static constexpr bool SETS_LOCK_ON_FILL = false;
    static constexpr bool CLEARS_PICTURE_FIRST = true;
    static constexpr bool SETS_LOCK_ON_EMPTY = false;
};

/// The detail views' slots, which keep their kind, their skill and then their row ahead of what they draw, and are
/// emptied, their lock set with it, by their own build; a fill also sets the lock again by the slot's kind.
struct detail_slot_fields {
    static constexpr bool SHOWS_LOCK_WHEN_BUILT = false;
    static constexpr bool SETS_LOCK_ON_FILL = true;
    static constexpr bool CLEARS_PICTURE_FIRST = false;
    static constexpr bool SETS_LOCK_ON_EMPTY = true;
    int type_ = -1;
    int skill_index_ = -1;
    inventory::slot::slot_row* owner_ = nullptr;
    engine::ref<engine::image> img_bg_;
    engine::ref<user_pic> pic_;
    engine::ref<select_mark> deco_select_;
    engine::ref<engine::image> img_lock_;
};

/// What every screen's skill slot shares: the empty frame, the skill's icon, which alone takes a touch, the
/// selection mark and, on the third, the lock, made as the slot is. An empty one takes no touches. `Fields` keeps
/// them in the kind's own order.
template <class Fields> class skill_slot_of : public skill_slot_base, protected Fields {
public:
    /// At its empty frame's own size, from its own origin: the row places it. The lock of the third lies over the
    /// selection mark.
    skill_slot_of(int in_type, const engine::texture_atlas* in_atlas, inventory::slot::slot_row* in_owner);

    /// Shows or hides the selection mark; true.
    bool select() override;
    bool unselect() override;
    bool set_info(int in_skill_index) override;
    /// Emptied: no mark, no skill, no picture, the lock by the slot's kind. True.
    bool reset() override;
    /// Loads a picture into the icon, queued; false without an icon.
    bool load_img(const std::string& in_path);
    bool is_enable_touch() const override { return Fields::skill_index_ >= 0; }
    int type() const override { return Fields::type_; }
    int skill_index() const override { return Fields::skill_index_; }

protected:
    /// Only the skill's picture takes the touch, so a slot whose picture is not there yet ignores it; the ground
    /// under it swallows touches.
    engine::display_object* touch_target() override { return Fields::pic_; }
    inventory::slot::slot_row* row() const override { return Fields::owner_; }
    void join_row(inventory::slot::slot_row* in_row) override { Fields::owner_ = in_row; }
    void on_dispose() override;
};

/// What a slot's selection tells: the slot's kind and its skill, -1 for none.
struct select_data {
    int type = -1;
    int skill_index = -1;
};

/// One of the hero's skill slots.
class slot : public skill_slot_of<skill_slot_fields<hero_slot_kind>> {
public:
    using skill_slot_of::skill_slot_of;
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
