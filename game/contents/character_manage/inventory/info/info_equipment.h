#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"
#include "game/contents/character_manage/inventory/wearer.h"

namespace packbound::contents::character_manage::inventory {
class inventory;
}
namespace packbound::contents::character_manage::pet_inventory {
class pet_inventory;
}

namespace packbound::contents::character_manage::inventory::info {

/// The panel of one piece of equipment, which can also move it between the bag and the warehouse.
class info_equipment : public info_item {
public:
    using info_item::info_item;

    /// Fills the panel for the piece of that number, in the warehouse for state 2 and in the bag otherwise, judged
    /// against the unit's slot of that type (-1: the piece's own type); false, and the panel left as it was, when the
    /// piece or one of its rows is missing. The owner then shows it.
    bool set_info(int in_unit_type, int in_unit_index, int in_inventory_index, unsigned in_equipment_type,
                  unsigned in_equip_state);
    /// Hands the running tutorial the equip button's box; false while it does not show.
    bool tuto_equip_btn_find() const;

private:
    /// The part that owns the panel reads the very record shown, since a newer piece may take over its number.
    friend class packbound::contents::character_manage::inventory::inventory;
    friend class packbound::contents::character_manage::pet_inventory::pet_inventory;

    equipment_info* piece() const { return static_cast<equipment_info*>(item()); }
    bool set_info(equipment_info* in_piece, unsigned in_equip_state, const wearer& in_wearer);
    void add_own_buttons() override;
    /// Also the warehouse button, after the lock button.
    void show_controls(unsigned in_equip_state) override;
    /// Whose slot it was judged against goes with the piece: the hero's, of no set.
    void forget_rows() override {
        wearer_.unit_type = 0;
        wearer_.unit_index = -1;
    }
    void on_warehouse();

    wording words() const override { return {lang_enum::LOCK_EQUIPMENT_NOT_SELL, lang_enum::EQUIPMENT_LOCK}; }
    void set_equip(int in_inventory_index) override;
    std::string sell_question(const std::string& in_price) const override;
    void sell(const stat_obj_info& in_item) override;
    stat_obj_info* bag_item(int in_inventory_index) const override;
    void toggle_lock(stat_obj_info& io_item) override { static_cast<equipment_info&>(io_item).toggle_lock(); }
    void show_detail() override;
    /// Also releases the warehouse button.
    void on_dispose() override;

    engine::ref<warehouse_btn> btn_warehouse_;
    wearer wearer_;
};

} // namespace packbound::contents::character_manage::inventory::info
