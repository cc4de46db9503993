#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"

namespace packbound::contents::character_manage::inventory {
class inventory;
}
namespace packbound::contents::character_manage::pet_inventory {
class pet_inventory;
}

namespace packbound::contents::character_manage::inventory::info {

/// The panel of one piece of equipment in the lower part of the character screen: equip or unequip it, sell it, lock
/// it, move it between the bag and the warehouse. It acts through the managers and leaves it to its part to answer
/// their events.
class info_equipment : public engine::sprite {
public:
    /// Builds every part once, from the screen's atlas, hidden until its part shows it.
    explicit info_equipment(engine::texture_atlas* in_atlas);

    /// Fills the panel for the piece of that number, in the warehouse for state 2 and in the bag otherwise, judged
    /// against the unit's slot of that type (-1: the piece's own type); false, and the panel left as it was, when the
    /// piece or one of its rows is missing. The owner then shows it.
    bool set_info(int in_unit_type, int in_unit_index, int in_inventory_index, unsigned in_equipment_type,
                  unsigned in_equip_state);
    /// Puts the shown piece into the slot, or empties the slot in state 0; false while nothing is shown. True
    /// whatever the rules answer.
    bool toggle_equip();
    /// Forgets the piece, and whose slot it was judged against, and empties the lines; true.
    bool reset();
    void show() { set_visible(true); }
    /// Also forgets the piece.
    void hide();
    /// Hands the running tutorial the equip button's box; false while it does not show.
    bool tuto_equip_btn_find() const;
    /// The shown piece's number, -1 while there is none.
    int inventory_index() const { return piece_ ? piece_->inventory_index() : -1; }
    /// Whether the shown piece is the worn one.
    bool is_equipped() const { return is_equipped_; }

protected:
    /// Releases every part; the buttons' presses and the picture's touch go with them.
    void on_dispose() override;

private:
    /// The part that owns the panel reads the very record shown, since a newer piece may take over its number.
    friend class packbound::contents::character_manage::inventory::inventory;
    friend class packbound::contents::character_manage::pet_inventory::pet_inventory;

    /// Null while nothing is shown.
    engine::ref<equipment_info> piece_;
    const logic::equipment::base_data::equipment_base_data* base_data_ = nullptr;
    int unit_type_ = 0;
    int unit_index_ = -1;
    unsigned equipment_type_ = logic::equipment::equipment_kind::NONE;
    bool is_equipped_ = false;

    engine::ref<engine::image> img_bg_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<text_button> btn_equip_;
    engine::ref<text_button> btn_sell_;
    engine::ref<lock_btn> btn_lock_;
    engine::ref<warehouse_btn> btn_warehouse_;
    engine::ref<info_stat> info_stat_;
};

} // namespace packbound::contents::character_manage::inventory::info
