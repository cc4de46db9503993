#pragma once

#include "game/contents/character_manage/inventory/info/info_equipment.h"
#include "game/contents/character_manage/inventory/inven/inven_abstract.h"

namespace packbound::contents::character_manage {

/// Where an equipment part stands its slots on the sheet, inside the strip beside the change button.
engine::rect gear_slot_strip(const engine::texture_atlas* in_atlas);

/// A pet's equipment part: an info panel, a strip for the slots, and below it either the bag or the warehouse. Every
/// show starts in the bag. `Fields` holds `info_` and `panel_` in the
/// order of the part's own kind, with whatever else the kind keeps between them.
template <class Fields> class gear_part_of : public manage_part_abstract, protected Fields {
public:
    gear_part_of(int in_type, engine::texture_atlas* in_atlas)
        : manage_part_abstract(atlas_first{}, in_type, in_atlas) {}

    void show() override;
    void hide() override;

protected:
    void init(engine::texture_atlas* in_atlas) override;
    void on_dispose() override;
    bool add_event() override;
    /// The listeners that a show adds, in the part's own order: the pieces' touch, equip and sale, then the warehouse.
    virtual void add_listeners();
    /// Opens the bag: a fresh one on its first tab, or the one kept, shown again and rebuilt from the top.
    void reset_inven() { open_mode(true); }

    /// What a kind of part holds beside its panels: released after them, before the base.
    virtual void release_own() {}
    virtual engine::ref<inventory::inven::inven_abstract> make_bag() const = 0;
    /// A fresh panel builds its grids once it stands in the part.
    virtual void init_lists(inventory::inven::inven_abstract& in_panel) { in_panel.init_list(); }
    /// Whose slot an equip fills now.
    virtual wearer target() const = 0;
    /// A new panel has taken the place of the last: selects its first tab and drops the slot selection.
    virtual void on_fresh_panel() = 0;
    /// The change button was pressed, before the other store opens.
    virtual void leave_mode() {}
    /// A piece has been touched in the grid or in a slot.
    virtual void onTouchInventory(int in_inventory_index, unsigned in_equip_state) = 0;
    virtual void onEquipEquipment(unsigned in_slot, int in_inventory_index) = 0;
    /// A piece was sold or moved to or from the warehouse.
    void on_piece_gone();

    /// A panel stands and it is the bag; with the warehouse panel the part is in warehouse mode.
    bool is_bag_mode() const;
    /// The state of an item that is not worn.
    unsigned loose_state() const;
    equipment_info* find_piece(int in_inventory_index, unsigned in_equip_state) const;
    /// Shows it beside what the target wears in a slot of that equipment type; null hides the panel.
    void show_piece(equipment_info* in_piece, unsigned in_equip_state, unsigned in_equipment_type);
    /// The very record the info panel shows, or null.
    equipment_info* shown_piece() const { return info_->piece(); }
    /// Marks the cell of that piece, quietly; with no piece, or one the grid does not list, none is marked.
    void select_in_grid(const stat_obj_info* in_item) {
        if (!in_item || !panel_->list_select(in_item->inventory_index())) panel_->list_unselect();
    }

    using Fields::info_;
    using Fields::panel_;

private:
    void open_mode(bool in_is_bag);
    void stop_hearing_panel();
    void on_change_mode();
};

} // namespace packbound::contents::character_manage
