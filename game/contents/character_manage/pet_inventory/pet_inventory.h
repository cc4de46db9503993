#pragma once

#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/pet_inventory/info_cube.h"
#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"

namespace packbound::contents::character_manage::pet_inventory {

/// The part with the rings and the cube of one pet: the info panel and the cube panel in one place, the slot row, and
/// below them either the pet's bag or the warehouse. The selected slot is the one that an equip fills.
class pet_inventory : public manage_part_abstract {
public:
    explicit pet_inventory(engine::texture_atlas* in_atlas);

    /// False for a pet that the player does not own; the part then hides until the screen chooses it again.
    bool set_info(int in_pet_index);
    /// Every show starts in the bag.
    void show() override;
    void hide() override;
    /// Hands the running tutorial the equip button or the first accessory's picture; false for another step, in the
    /// warehouse, or when the first cell holds no piece.
    bool tuto_pet_inventory_find(int in_state) const;

protected:
    void on_dispose() override;
    bool add_event() override;
    bool remove_event() override;

private:
    /// Opens the bag or the warehouse: a fresh panel on its tab of type 1, or the one kept, shown again and rebuilt
    /// from the top.
    void open_mode(bool in_is_bag);
    void on_change_mode();
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state);
    void onEquipEquipment(unsigned in_slot, int in_inventory_index);
    /// A piece was sold or moved to or from the warehouse.
    void on_piece_gone();

    engine::ref<inventory::info::info_equipment> info_;
    engine::ref<info::info_cube> info_cube_;
    engine::ref<slot::slot_list> slot_;
    /// The pet's bag or the warehouse; none until the first show.
    engine::ref<inventory::inven::inven_abstract> panel_;
    /// Handed to every panel the part makes.
    engine::ref<engine::texture_atlas> atlas_;
    int pet_index_ = -1;
    /// The slot that an equip fills, always the selected one: slot_list::TYPE_*, or -1.
    int select_type_ = -1;
};

} // namespace packbound::contents::character_manage::pet_inventory
