#pragma once

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/ui/common/tab/tab_list.h"

namespace packbound::drive {
struct slot_lookup;
}

namespace packbound::contents::character_manage::inventory::slot {

class slot_row;

/// One slot button: its type and the row it stands in, which each kind keeps among its fields in its own order. A
/// touch goes to the row; each kind of slot makes its own ground, pictures and selection mark.
class slot_base : public engine::sprite, public ui::common::tab::tab_btn_interface {
public:
    /// A touch goes to the row when the slot accepts it, it stands in a row and the touch ends on the touch target.
    virtual void onTouch(const engine::touch_event& in_touch);
    /// Hides the selection mark. True.
    virtual bool reset() { return unselect(); }

protected:
    /// Lets go of the row's touch listener.
    void on_dispose() override;

public:
    /// Whether a touch counts. A slot that refuses it may tell the player why.
    virtual bool is_enable_touch() const { return true; }

protected:
    /// What a touch must end on. The row listens on it.
    virtual engine::display_object* touch_target() = 0;
    /// The row it stands in, kept where the kind keeps it.
    virtual slot_row* row() const = 0;
    virtual void join_row(slot_row* in_row) = 0;

private:
    friend class slot_row;
    friend struct drive::slot_lookup;
};

/// A slot whose type and row stand where `Fields` keeps them.
template <class Fields> class slot_of : public slot_base, protected Fields {
public:
    /// A slot that knows its row from the start; the row still takes it in through `add_slot`.
    explicit slot_of(int in_type, slot_row* in_owner = nullptr) {
        Fields::type_ = in_type;
        Fields::owner_ = in_owner;
    }

    int type() const override { return Fields::type_; }

protected:
    slot_row* row() const override { return Fields::owner_; }
    void join_row(slot_row* in_row) override { Fields::owner_ = in_row; }
};

/// The type, then the row.
struct slot_fields {
    int type_ = -1;
    /// The row it stands in; a slot with a touch rule of its own hands the touch to it.
    slot_row* owner_ = nullptr;
};

/// A slot's ground at its frame's size, which takes the touches.
engine::image* add_slot_ground(engine::sprite* in_slot, const engine::texture_atlas* in_atlas,
                               std::string_view in_frame);
/// The box of a slot's ground: its frame's size, or a slot's where the atlas lacks it.
engine::rect slot_face(const engine::image* in_ground);

/// One place in which a unit wears something: a slot button with the empty slot's icon and a picture of the item.
class slot_abstract : public slot_of<slot_fields> {
public:
    using slot_of::slot_of;

    /// The ground "btn_type1", which takes the touches, the empty slot's icon at that offset on it, what the subclass
    /// shows, and the selection mark over them; then the slot starts empty.
    virtual void init(const engine::texture_atlas* in_atlas, std::string_view in_icon, double in_icon_x,
                      double in_icon_y);

protected:
    /// What the slot shows on its ground; nothing in a plain slot.
    virtual void init_pic() {}

public:
    void onTouch(const engine::touch_event& in_touch) override { slot_base::onTouch(in_touch); }
    /// Shows or hides the selection mark; true.
    bool select() override {
        if (deco_select_) deco_select_->set_selected(true);
        return true;
    }
    bool unselect() override {
        if (deco_select_) deco_select_->set_selected(false);
        return true;
    }
    /// Hides the selection mark, forgets the item and clears the picture. True.
    bool reset() override {
        unselect();
        inventory_index_ = -1;
        if (item_pic_) item_pic_->set_item(nullptr);
        return true;
    }
    /// What it shows; false in a slot that shows no item.
    virtual bool set_info(logic::stat_obj::stat_obj_info* /*in_item*/) { return false; }

protected:
    void on_dispose() override;

public:
    int type() const override { return slot_of::type(); }
    /// The item it shows, -1 while empty.
    virtual int inventory_index() const { return inventory_index_; }
    bool is_enable_touch() const override { return true; }

protected:
    /// The ground, not the selection mark round it.
    engine::display_object* touch_target() override { return img_bg_; }

    /// Of what it shows, -1 while empty.
    int inventory_index_ = -1;
    /// The ground picture, which takes the touches.
    engine::ref<engine::image> img_bg_;

private:
    engine::ref<engine::image> img_icon_;

protected:
    /// The picture of what it shows, made by a subclass; none in a plain slot.
    engine::ref<item_icon> item_pic_;

private:
    engine::ref<select_mark> deco_select_;
};

/// Slots side by side, of which at most one is selected. A touch on that one asks to empty it.
class slot_row : public engine::sprite, public ui::common::tab::tab_list_interface {
public:
    /// Selects the slot and, when asked, tells it as a touch does; on the selected one it asks to empty it, as a
    /// touch does (only for a touch where the row says so), and answers whether it came off. False for no slot.
    bool select(ui::common::tab::tab_btn_interface* in_slot, bool in_need_dispatch = true) override;
    /// Without a callback. A type that has no slot answers false and changes nothing.
    bool select_using_type(int in_type);
    /// False when none was selected.
    bool unselect() override {
        if (!select_item_) return false;
        select_item_->unselect();
        select_item_ = nullptr;
        return true;
    }

protected:
    /// Builds the slot with its empty slot's icon in the middle of its ground, stands it at the box's corner and takes
    /// it in.
    void add_slot(slot_abstract* in_slot, const engine::texture_atlas* in_atlas, std::string_view in_icon,
                  const engine::rect& in_box);

    void add_slot(slot_base* in_slot);
    /// The slots in the order they were taken in.
    const std::vector<engine::ref<slot_base>>& slots() const { return item_vec_; }
    /// Forgets the slots and the selection; the slots go with the sprite's children.
    void on_dispose() override {
        select_item_ = nullptr;
        item_vec_.clear();
        engine::sprite::on_dispose();
    }
    /// What a touch on an unselected slot does once it is selected, and on the selected one.
    virtual void selected_by_touch(int /*in_type*/) {}
    /// Empties the slot of that type, where the row's kind takes things off; answers whether something came off.
    virtual bool take_off(int /*in_type*/) { return false; }

    /// A row that only shows selects its selected slot again and says so.
    bool takes_off = true;
    /// Whether only a touch on the selected slot empties it; else a selection without the event does too.
    bool takes_off_only_by_touch = false;

private:
    friend struct drive::slot_lookup;

    std::vector<engine::ref<slot_base>> item_vec_;

protected:
    slot_base* select_item_ = nullptr;
};

/// The box of one of `in_count` square slots that stand in the middle of a strip.
engine::rect slot_place(const engine::rect& in_strip, int in_position, int in_count, double in_gap);

} // namespace packbound::contents::character_manage::inventory::slot
