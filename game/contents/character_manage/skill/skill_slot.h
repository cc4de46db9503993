#pragma once

#include "game/contents/character_manage/inventory/slot/slot_row.h"

namespace packbound::logic::skill::data {
class skill_data;
}

namespace packbound::contents::character_manage {

namespace skill::slot {

/// One of the hero's skill slots. The third is locked for good; an empty one takes no touches.
class slot : public inventory::slot::slot_abstract {
public:
    /// The lock of the third lies over the selection mark.
    slot(const engine::texture_atlas* in_atlas, int in_type, const engine::rect& in_box);

    /// Null empties it.
    void set_info(const logic::skill::data::skill_data* in_skill);
    /// Empty, its mark hidden; the third keeps its lock. True.
    bool reset() override {
        set_info(nullptr);
        return true;
    }
    bool is_enable_touch() const override { return skill_index_ >= 0; }
    /// -1 while empty.
    int skill_index() const { return skill_index_; }
    /// Only the skill's picture takes the touch, so a slot whose picture is not there yet ignores it; the ground
    /// under it swallows touches.
    engine::display_object* touch_target() override;

protected:
    void init() override;
    /// The skill's picture, for a slot that loads one itself.
    user_pic* icon() const { return pic_.get(); }

private:
    void add_lock(engine::container* in_parent);

    engine::ref<user_pic> pic_;
    /// Only on the third slot.
    engine::ref<engine::image> img_lock_;
    int skill_index_ = -1;
};

/// What a slot's selection tells: the slot's kind and its skill, -1 for none.
struct select_data {
    int type = -1;
    int skill_index = -1;
};

/// The skill slots side by side. A touch that selects one tells its host which slot and which skill, by an event
/// that the host hears only while it listens.
class slot_list : public inventory::slot::slot_row {
public:
    static constexpr engine::event<const select_data&> EVENT_SELECT{"event_select"};

    slot_list();
    void add_skill_slot(slot* in_slot);
    /// Selects the slot of that kind without telling the host; on the slot already selected it takes the skill off,
    /// as a touch does. False when there is no such slot.
    bool select_using_slot_index(int in_type);
    /// Draws each slot from the current set's record; the selection stays.
    void refresh();

private:
    std::vector<slot*> skill_slots_;
};

} // namespace skill::slot

} // namespace packbound::contents::character_manage
