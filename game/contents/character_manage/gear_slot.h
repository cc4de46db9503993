#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/vexel/decoration.h"

namespace packbound::contents::character_manage {

class gear_slot_row;

/// One slot of a loadout, as its row handles it whatever the slot keeps.
class gear_slot : public engine::sprite, public ui::common::tab::tab_btn_interface {
public:
    /// Hides the mark, forgets the piece and clears the picture; true.
    virtual bool reset() = 0;
    /// Keeps the piece and shows the row's picture with the piece's level; with either missing it resets and
    /// answers false.
    virtual bool set_info(logic::equipment::info::equipment_info* in_info,
                          const logic::equipment::data::equipment_data* in_data) = 0;
    /// The piece's place in the bag, -1 while empty.
    virtual int inventory_index() const = 0;
};

/// What a slot keeps when it holds the piece itself, which gives its inventory index. Its selection mark is the
/// skeleton itself, straight on the slot.
struct gear_slot_fields {
    int type_ = -1;
    gear_slot_row* owner_ = nullptr;
    engine::ref<logic::equipment::info::equipment_info> item_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_icon_;
    engine::ref<item_icon> pic_;
    engine::ref<decoration> deco_select_;
};

/// What a slot keeps when it holds only the piece's inventory index, -1 while empty.
struct indexed_gear_slot_fields {
    int type_ = -1;
    int inventory_index_ = -1;
    gear_slot_row* owner_ = nullptr;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_icon_;
    engine::ref<item_icon> pic_;
    engine::ref<select_mark> deco_select_;
};

/// One slot of a loadout as the duel editor and the detail views show it: the "btn_type1" ground, the icon of its
/// type, the piece's 90 x 90 picture, loaded at once, and the selection mark, from bottom to top. Only the picture
/// takes a touch, which asks the row to select the slot and then clicks. A slot that keeps only the piece's index is
/// the duel editor's, whose empty slots are touched too, over the picture's place, and whose ground swallows touches
/// that miss the picture; the views' ground and empty slots take no touch. `Fields` holds what the kind keeps, in its
/// own order.
template <class Fields> class gear_slot_of : public gear_slot, private Fields {
    static constexpr bool holds_item = requires(Fields in_fields) { in_fields.item_; };

public:
    /// The icon stands at that offset on the ground; none without its picture.
    gear_slot_of(int in_type, const engine::texture_atlas* in_atlas, gear_slot_row* in_owner, engine::texture* in_icon,
                 double in_icon_x, double in_icon_y);

    int type() const override { return type_; }
    /// Show or hide the selection mark; the picture stays touchable. True.
    bool select() override;
    bool unselect() override;
    bool reset() override;
    bool set_info(logic::equipment::info::equipment_info* in_info,
                  const logic::equipment::data::equipment_data* in_data) override;
    logic::equipment::info::equipment_info* equipment_info() const requires holds_item { return Fields::item_; }
    int inventory_index() const override;

protected:
    void init() override;
    /// A disposed slot has no type.
    void on_dispose() override {
        type_ = -1;
        engine::sprite::on_dispose();
    }
    void set_shows_level(bool in_shows) { pic_->shows_level = in_shows; }
    /// The tile's square, from the slot's origin.
    engine::rect face() const { return {0, 0, img_bg_->width(), img_bg_->width()}; }

private:
    using Fields::deco_select_;
    using Fields::img_bg_;
    using Fields::img_icon_;
    using Fields::owner_;
    using Fields::pic_;
    using Fields::type_;

    void onTouch(const engine::touch_event& in_touch);
};

/// The slots of weapon, shield, ring and, when the player's own bag holds body armour, armour, side by side in the
/// middle of a strip: 124 apart, or 126 when there are three. At most one is selected.
class gear_slot_row : public engine::sprite, public ui::common::tab::tab_list_interface {
public:
    /// Selects the slot and, for a touch, does what the row's touch does.
    bool select(ui::common::tab::tab_btn_interface* in_tab, bool in_is_touch = true) override = 0;
    /// Clears the selected slot's mark and forgets it; false when none is selected.
    bool unselect() override;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The piece types of the slots, in row order.
    static constexpr int TYPES[] = {0, 1, 2, 4};

    using slot_maker = std::function<engine::ref<gear_slot>(int in_type, std::string_view in_icon)>;

    /// Lays out the slots that `in_make` makes in the strip, `in_pitch` apart; their size is the strip's height.
    void build(const engine::rect& in_strip, bool in_has_armor, double in_pitch, const slot_maker& in_make);
    /// Unselects the selected slot, marks this one and remembers it.
    void mark(gear_slot* in_slot);
    gear_slot* find(int in_type) const;
    gear_slot* selected() const { return select_item_; }
    const std::vector<engine::ref<gear_slot>>& slots() const { return item_vec_; }
    void on_dispose() override;

private:
    std::vector<engine::ref<gear_slot>> item_vec_;
    gear_slot* select_item_ = nullptr;
};

} // namespace packbound::contents::character_manage
