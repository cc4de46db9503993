#pragma once

#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/inventory/slot/slot_list.h"

namespace packbound::contents::character_manage::inventory {

/// The part in which the hero's equipment is compared, worn, sold, locked and stored: the info panel, the slot row
/// and below them either the bag or the warehouse.
class inventory : public manage_part_abstract {
public:
    /// The picture-loading category under which the bag cells queue their pictures.
    static constexpr const char* CATEGORY = grid_contents::CATEGORY;

    explicit inventory(engine::texture_atlas* in_atlas);
    /// Every show starts in the bag.
    void show() override;
    void hide() override;

protected:
    void on_dispose() override;
    bool add_event() override;
    bool remove_event() override;

private:
    /// Opens the bag or the warehouse: a fresh panel on its first tab, or the one kept, shown again and rebuilt from
    /// the top.
    void open_mode(bool in_is_bag);
    void on_change_mode();
    /// Once in the part's life: drops the slot selection and draws the slots, when the set in use is known.
    bool reset();
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state);
    void onEquipEquipment(unsigned in_slot, int in_inventory_index);
    /// A piece was sold or moved to or from the warehouse.
    void on_piece_gone();

    engine::ref<info::info_equipment> info_;
    engine::ref<slot::slot_list> slot_;
    /// The bag or the warehouse; none until the first show.
    engine::ref<inven::inven_abstract> panel_;
    /// Handed to every panel the part makes.
    engine::ref<engine::texture_atlas> atlas_;
};

} // namespace packbound::contents::character_manage::inventory
