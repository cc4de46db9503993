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

    int pet_index_ = -1;
    /// The slot that an equip fills, always the selected one: slot_list::TYPE_*, or -1.
    int select_type_ = -1;
};

} // namespace packbound::contents::character_manage::pet_inventory
