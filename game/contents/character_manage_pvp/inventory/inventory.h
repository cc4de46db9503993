#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/gear_slot.h"
#include "game/contents/character_manage/inventory/inven/lists.h"
#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage_pvp/inventory/info/info_equipment.h"
#include "game/obj/hero/outfit.h"

namespace packbound::contents::character_manage_pvp::inventory {

namespace slot {

class slot_list;

/// One duel slot: "btn_type1" with the icon of its type under the picture of the piece whose inventory index it
/// keeps. The picture takes the touch, also while the slot is empty; the tile's rim swallows touches.
class slot : public character_manage::gear_slot_of<character_manage::indexed_gear_slot_fields> {
public:
    slot(int in_type, const engine::texture_atlas* in_atlas, slot_list* in_owner, engine::texture* in_icon,
         double in_icon_x, double in_icon_y);
};

/// The duel slots: four 124 apart in the middle of the strip, or three 126 apart, moved 57 to the right of where
/// the four begin. A touch on the selected slot takes its piece out of the duel loadout.
class slot_list : public character_manage::gear_slot_row {
public:
    /// The armour slot is there when the bag holds body armour now.
    explicit slot_list(const engine::texture_atlas* in_atlas);

    bool select(ui::common::tab::tab_btn_interface* in_tab, bool in_is_touch = true) override;
    /// Selects the slot of that type without the touch effects; false when the row has none.
    bool select_using_type(int in_type);
    /// Fills every slot from the set's duel loadout; false for no set.
    bool refresh(const obj::outfit::full_set_info* in_set);
};

} // namespace slot

namespace inven::equipment {

/// The bag's grid: six cells of 104 x 103 to a row, with no sell-all cell; the pieces that no duel loadout holds.
namespace list {

/// One cell of the grid, 104 x 103.
class list_item : public character_manage::item_grid::cell_holder {
public:
    using cell_holder::cell_holder;

protected:
    /// The bag's contents on "slot", drawn in the cell's 104 x 103; the grid makes no sell-all cell.
    engine::ref<character_manage::grid_contents::contents_base>
    new_contents(int in_kind, const engine::texture_atlas* in_atlas, engine::callback<> in_on_click) override;

private:
    /// The bag's tutorial finder is no part of a duel cell's face.
    using cell_holder::tuto_accessory_find;
};

class list : public character_manage::unit_grid {
public:
    list(engine::texture_atlas* in_atlas, const engine::rect& in_box, character_manage::grid_options in_options,
         engine::container* in_panel = nullptr)
        : unit_grid(in_atlas, in_box, std::move(in_options), in_panel, [] { return engine::make<list_item>(); }) {}

    /// Lists the data's type, from the top or from where the grid stood; false without data.
    bool make(engine::texture_atlas* in_atlas, const character_manage::grid_make_data* in_data) override;
    /// Selects the cell of that piece without a touch; false when no cell shows it.
    bool list_select_using_equipment_index(int in_inventory_index) {
        return list_select_using_inventory_index(in_inventory_index);
    }

    /// A first touch shows the piece through the equipment manager; a second puts it into the duel loadout's slot
    /// of its type, and is false without its design or when it is refused.
    bool select(cell_holder* in_cell, bool in_is_touch = true) override;

private:
    /// A cell is looked up through `list_select_using_equipment_index`, and the duel editor has no tutorial.
    using unit_grid::list_select_using_inventory_index;
    using unit_grid::tuto_accessory_find;
};

} // namespace list

/// The duel loadout's bag: the pieces that no duel loadout holds, with neither selling nor the warehouse. Its ground
/// is grey, its counter and chosen tab red.
class equipment : public character_manage::inventory::inven::inven_abstract {
public:
    /// The part passes the hero's unit type.
    using inven_abstract::inven_abstract;

    /// Builds the grid once in the panel, its touch box measured where the panel stands; false when it exists already.
    bool init_list() override;
    /// These hand over to the grid; false before it is built.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) override;
    bool refresh_count() override;
    bool list_refresh(int in_inventory_index) override;
    bool list_select(int in_inventory_index) override;
    bool list_unselect() override;

protected:
    void init(int in_unit_type) override;
    void init_tab(int in_unit_type, theme::color in_select_color) override;
    bool add_event() override;
};

} // namespace inven::equipment

/// The duel loadout editor's equipment part: the duel slots, the bag and the touched piece, all on the duel
/// loadout of the full set in use.
class inventory : public character_manage::atlas_manage_part {
public:
    static constexpr const char* CATEGORY = "inventory";

    /// Fills the editor's frame.
    explicit inventory(engine::texture_atlas* in_atlas);

    /// Listens and shows, opens the bag, then draws the slots the first time.
    void show() override;
    void hide() override;

protected:
    void init(engine::texture_atlas* in_atlas) override;
    void on_dispose() override;
    bool add_event() override;

private:
    /// Opens the bag: a fresh one on the weapon tab, or the one kept, rebuilt from the top.
    void reset_inven();
    /// Once in the part's life: drops the slot selection and draws the slots, when the set in use is known.
    bool reset();
    /// The panel shows the piece, and stays up with what it showed when there is none by that index.
    void show_equipment(int in_inventory_index, bool in_is_equipped);
    void onTouchInventory(int in_inventory_index, unsigned in_equip_state);
    void onEquipEquipment(unsigned in_slot, int in_inventory_index);
    void on_piece_gone();

    engine::ref<info::info_equipment> info_equipment_;
    engine::ref<slot::slot_list> slot_;
    engine::ref<inven::equipment::equipment> panel_;
};

} // namespace packbound::contents::character_manage_pvp::inventory
