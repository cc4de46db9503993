#pragma once

#include "game/contents/character_manage/inventory/gear_part.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"

namespace packbound::contents::character_manage::pet_inventory {

/// A pet's part keeps its cube panel and its slot row between the info panel and the current panel.
struct pet_inventory_fields {
    engine::ref<inventory::info::info_equipment> info_;
    engine::ref<info::info_cube> info_cube_;
    engine::ref<slot::slot_list> slot_;
    engine::ref<inventory::inven::inven_abstract> panel_;
};

/// The part with the rings and the cube of one pet. The selected slot is the one that an equip fills.
class pet_inventory : public gear_part_of<pet_inventory_fields> {
public:
    explicit pet_inventory(engine::texture_atlas* in_atlas);

    /// False for a pet that the player does not own; the part then hides until the screen chooses it again.
    bool set_info(int in_pet_index);
    /// Hands the running tutorial the equip button or the first accessory's picture; false for another step, in the
    /// warehouse, or when the first cell holds no piece.
    bool tuto_pet_inventory_find(int in_state) const;

private:
    void init(engine::texture_atlas* in_atlas) override;
    void add_listeners() override;
    engine::ref<inventory::inven::inven_abstract> make_bag() const override;
    void init_lists(inventory::inven::inven_abstract& in_panel) override;
    void release_own() override;
    wearer target() const override;
    void on_fresh_panel() override;
    void leave_mode() override;
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state) override;
    void onEquipEquipment(unsigned in_slot, int in_inventory_index) override;

    /// Selects the slot and makes it the target, without a slot event; -1 clears both.
    void select_slot(int in_slot_type);
    /// Shows one of the two panels and then hides the other; null hides both.
    void show_item(stat_obj_info* in_item, unsigned in_equip_state) {
        show_item(in_item, in_equip_state, target().equipment_type);
    }
    /// The same, a piece against a slot's equipment type of its own.
    void show_item(stat_obj_info* in_item, unsigned in_equip_state, unsigned in_equipment_type);
    /// The cube panel, then the info panel goes; a missing cube hides both.
    void show_cube(cube_info* in_cube, unsigned in_equip_state);
    /// Selects the item's cell where the grid on show lists its kind; else clears the grid's selection.
    void select_in_own_grid(const stat_obj_info* in_item);
    void on_touch_slot(const slot_touch& in_touch);
    void on_touch_cube(int in_inventory_index, unsigned in_equip_state);
    void on_equip_cube(int in_inventory_index);
    void on_sell_cube();

    int pet_index_ = -1;
    /// The slot that an equip fills, always the selected one: slot_list::TYPE_*, or -1.
    int select_type_ = -1;
};

} // namespace packbound::contents::character_manage::pet_inventory
