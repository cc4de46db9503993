#pragma once

#include "game/contents/character_manage/inventory/inven/panels.h"
#include "game/contents/character_manage/pet_inventory/cube_list.h"
#include "game/contents/character_manage/pet_inventory/tab/tab_list.h"

namespace packbound::contents::character_manage {

/// The bag as a pet sees it: rings on one tab, and on the other the cubes, those made for that pet first.
class pet_equipment : public inventory::inven::inven_abstract {
public:
    /// What the grid lists.
    static constexpr int LIST_TYPE_EQUIPMENT = 0;
    static constexpr int LIST_TYPE_CUBE = 1;

    /// The panel lists for the pet its part shows, whatever the unit type, so it takes none.
    explicit pet_equipment(engine::texture_atlas* in_atlas) : inven_abstract(in_atlas, -1) {}

    /// The rings' grid, once; false when it is there already.
    bool init_list() override;
    /// The cubes' grid, in the rings' place, once the part has had the rings' built; false when it is there already.
    bool init_cube_list();

    /// The cubes' grid dims its cells again for the pet; false without the rings' grid.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) override;
    /// These work on the grid on show; false without one or when it does not list the item.
    bool list_refresh(int in_inventory_index) override;
    bool list_select(int in_inventory_index) override;
    bool list_unselect() override;
    /// Lists the grid on show again: the cubes, or the rings; false before both grids are built.
    bool refresh_list(bool in_keep_offset) override;
    bool refresh_count() override;
    /// Hands the tutorial the first accessory's picture; false without the rings' grid or when that cell is empty.
    bool tuto_accessory_find() const { return grid_ && grid_->tuto_accessory_find(); }

    /// The rings' grid while it shows, else the cubes' while it shows, else -1. Before a tab is chosen both show and
    /// the rings' counts.
    int current_list_type() const;

private:
    friend struct drive::grid_lookup;

    void init(int in_unit_type) override;
    void init_tab(int in_unit_type, theme::color in_select_color) override;
    bool add_event() override;
    bool remove_event() override;
    void onTabSelect(int in_type) override;
    void on_dispose() override;

    using cube_list = pet_inventory::inven::equipment::cube_list::list;
    engine::ref<cube_list> cube_grid_;
};

} // namespace packbound::contents::character_manage
