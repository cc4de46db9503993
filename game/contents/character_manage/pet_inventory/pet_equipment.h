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

    /// The cubes' grid, in the rings' place, once the part has had the rings' built; false when it is there already.
    bool init_cube_list();

    /// The cubes' grid dims its cells again for the pet; false without the rings' grid.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) override;
    /// Lists the grid on show again: the cubes, or the rings; false before both grids are built.
    bool refresh_list(bool in_keep_offset) override;
    /// Hands the tutorial the first accessory's picture; false without the rings' grid or when that cell is empty.
    bool tuto_accessory_find() const { return first_grid() && first_grid()->tuto_accessory_find(); }

    /// The rings' grid while it shows, else the cubes' while it shows, else -1. Before a tab is chosen both show and
    /// the rings' counts.
    int current_list_type() const;

protected:
    item_grid* grid() const override;

private:
    void init(int in_unit_type) override;
    void onTabSelect(int in_type) override;
    bool add_event() override;
    void on_dispose() override;
    engine::ref<type_tab_list> make_tab_bar(const engine::texture_atlas* in_atlas, int /*in_unit_type*/,
                                            theme::color in_selected) const override {
        return engine::make<pet_inventory::tab::tab_list>(in_atlas, in_selected);
    }
    std::string count_text() const override { return inventory::inven::bag_count_text(); }
    engine::ref<item_grid> make_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box,
                                     grid_options in_options, engine::container* in_panel) const override {
        return inventory::inven::make_bag_grid(in_atlas, in_box, std::move(in_options), in_panel);
    }

    using cube_list = pet_inventory::inven::equipment::cube_list::list;
    engine::ref<cube_list> cube_grid_;
};

} // namespace packbound::contents::character_manage
