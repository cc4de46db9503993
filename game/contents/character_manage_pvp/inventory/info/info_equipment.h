#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"
#include "game/contents/character_manage_pvp/inventory/info/info_stat.h"

namespace packbound::contents::character_manage_pvp::inventory::info {

/// The touched piece beside what the duel loadout holds in its slot, with the one button that puts it in or takes it
/// out.
class info_equipment : public engine::sprite {
public:
    /// Builds every part once, in the place that the duel sheet keeps for it; the button's caption stays empty until
    /// a piece is shown.
    explicit info_equipment(engine::texture_atlas* in_atlas);

    /// Shows the bag's piece of that number, acting on the slot of that type (-1: the piece's own type); false, and
    /// the panel left as it was, when the piece or one of its rows is missing.
    bool set_info(int in_inventory_index, int in_slot_type, unsigned in_equip_state);
    /// Puts the shown piece into the duel loadout, or takes the slot's piece out; false while nothing is shown. True
    /// whatever the rules answer.
    bool toggle_equip();
    /// Forgets the piece and empties the stat lines and the ability texts; true.
    bool reset();
    void show() { set_visible(true); }
    /// Also forgets the piece.
    void hide();
    /// The shown piece's number, -1 while there is none.
    int inventory_index() const { return piece_ ? piece_->inventory_index() : -1; }
    /// Whether the shown piece is the one the duel loadout holds.
    bool is_equipped() const { return is_equipped_; }

protected:
    /// Releases the texts, the button, the picture with its touch first, and the stat panel.
    void on_dispose() override;

private:
    /// The name and the lines stand nearer and tighter for a piece with many lines, nearest for a set's member.
    void refresh_pos(const logic::equipment::info::equipment_info& in_piece);

    /// Null while nothing is shown.
    engine::ref<logic::equipment::info::equipment_info> piece_;
    const logic::equipment::base_data::equipment_base_data* base_data_ = nullptr;
    unsigned slot_type_ = 0;
    bool is_equipped_ = false;

    engine::ref<engine::image> img_bg_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<text_button> btn_equip_;
    engine::ref<info_stat> info_stat_;
};

} // namespace packbound::contents::character_manage_pvp::inventory::info
