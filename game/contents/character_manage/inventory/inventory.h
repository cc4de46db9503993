#pragma once

#include "game/contents/character_manage/inventory/gear_part.h"
#include "game/contents/character_manage/inventory/slot/slot_list.h"

namespace packbound::contents::character_manage::inventory {

/// The hero's part keeps its info panel, its slot row and its current panel, in that order.
struct inventory_fields {
    engine::ref<info::info_equipment> info_;
    engine::ref<slot::slot_list> slot_;
    engine::ref<inven::inven_abstract> panel_;
};

/// The part in which the hero's equipment is compared, worn, sold, locked and stored.
class inventory : public gear_part_of<inventory_fields> {
public:
    /// The picture-loading category under which the bag cells queue their pictures.
    static constexpr const char* CATEGORY = item_cell::CATEGORY;

    explicit inventory(engine::texture_atlas* in_atlas);
    void show() override;

protected:
    /// Once in the part's life: drops the slot selection and draws the slots, when the set in use is known.
    bool reset();
    wearer target() const override;

    using inventory_fields::slot_;

private:
    void init(engine::texture_atlas* in_atlas) override;
    void release_own() override;
    bool drops_change_mode_first() const override { return true; }
    bool unhears_replaced_panel() const override { return false; }
    engine::ref<inven::inven_abstract> make_bag() const override;
    void on_fresh_panel() override;
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state) override;
    void onEquipEquipment(unsigned in_slot, int in_inventory_index) override;
};

} // namespace packbound::contents::character_manage::inventory
