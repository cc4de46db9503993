#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"
#include "game/contents/character_manage_pvp/inventory/info/info_stat.h"

namespace packbound::contents::character_manage_pvp::inventory::info {

/// The touched piece beside what the duel loadout holds in its slot, with the one button that puts it in or takes it
/// out.
class info_equipment
    : public character_manage::inventory::info::item_panel<character_manage::inventory::info::piece_slot_rows> {
public:
    /// The panel takes the place that the duel sheet keeps for it.
    explicit info_equipment(engine::texture_atlas* in_atlas);

    /// Shows the bag's piece of that number, acting on the slot of that type (-1: the piece's own type); false, and
    /// the panel left as it was, when the piece or one of its rows is missing.
    bool set_info(int in_inventory_index, int in_slot_type, unsigned in_equip_state);

private:
    void forget_rows() override { base_data_ = nullptr; }
    void init() override;
    void set_equip(int in_inventory_index) override;
    /// Shows or hides the button by the state, then gives it its caption, before the worn flag is taken.
    void show_controls(unsigned in_equip_state) override;
    void show_detail() override;
    /// The duel part hides it at its first show.
    bool starts_hidden() const override { return false; }
    logic::equipment::info::equipment_info* piece() const {
        return static_cast<logic::equipment::info::equipment_info*>(item());
    }
};

} // namespace packbound::contents::character_manage_pvp::inventory::info
