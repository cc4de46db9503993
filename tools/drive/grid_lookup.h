#pragma once

#include <vector>

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/contents/character_manage/pet_inventory/pet_equipment.h"

namespace packbound::drive {

/// What the driver and the tests read of an item grid beyond what the game asks of it.
struct grid_lookup {
    /// The grid that a bag panel shows, or null before it is built.
    static const contents::character_manage::item_grid*
    shown_grid(const contents::character_manage::inventory::inven::inven_abstract& in_panel) {
        // A pet's bag shows its rings' grid or its cubes', by the chosen tab.
        if (const auto* const pet = dynamic_cast<const contents::character_manage::pet_equipment*>(&in_panel)) {
            switch (pet->current_list_type()) {
            case contents::character_manage::pet_equipment::LIST_TYPE_EQUIPMENT: return pet->grid_;
            case contents::character_manage::pet_equipment::LIST_TYPE_CUBE: return pet->cube_grid_;
            default: return nullptr;
            }
        }
        return in_panel.grid_;
    }
    /// The item of the selected cell, or null.
    static const logic::stat_obj::stat_obj_info* selected_item(const contents::character_manage::item_grid& in_grid) {
        return in_grid.selected_cell_ ? in_grid.selected_cell_->info().item.get() : nullptr;
    }
    /// The slot of the cell at a position while it shows an item, else null: its contents draw it first.
    static const engine::display_object* get_cell(const contents::character_manage::item_grid& in_grid,
                                                  int in_position) {
        const auto* const holder =
            static_cast<const contents::character_manage::item_grid::cell_holder*>(in_grid.shown_row(in_position));
        if (!holder || !holder->info().item || !holder->contents_ || holder->contents_->num_children() == 0)
            return nullptr;
        return holder->contents_->child_at(0);
    }
    /// The items listed, in their order.
    static std::vector<const logic::stat_obj::stat_obj_info*>
    listed_items(const contents::character_manage::item_grid& in_grid) {
        std::vector<const logic::stat_obj::stat_obj_info*> listed;
        for (const auto& entry : in_grid.records())
            if (entry.item) listed.push_back(entry.item.get());
        return listed;
    }
};

} // namespace packbound::drive
