#pragma once

#include "game/contents/character_manage/inventory/inven/item_grid.h"

namespace packbound::contents::character_manage::inventory::inven {

namespace equipment::list {

/// The kinds of cell in the bag's grid.
namespace equipment_item_type {
inline constexpr int TYPE_NORMAL = grid_contents::kind::NORMAL;
inline constexpr int TYPE_EMPTY = grid_contents::kind::EMPTY;
inline constexpr int TYPE_SELL_ALL = grid_contents::kind::SELL_ALL;
} // namespace equipment_item_type

/// One cell of the bag's grid.
class list_item : public item_grid::cell_holder {
public:
    /// Only its contents take touches: the cell itself clicks nothing.
    list_item() { set_click_area(nullptr); }

    /// Forgets its piece, sets its kind back to a piece's, then disposes its contents.
    void clear() override {
        forget_record();
        cell_holder::clear();
    }

protected:
    /// On "slot"; its sell-all cell asks the panel on show to sell the tab's pieces, and clicks.
    engine::ref<grid_contents::contents_base> new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                           engine::callback<> in_on_click) override;
};

/// The bag's grid: the pieces of one type that nobody wears; a first touch shows a piece, a second puts it on the
/// wearer the grid was told of.
class list : public unit_grid {
public:
    list(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options,
         engine::container* in_panel = nullptr)
        : unit_grid(in_atlas, in_box, std::move(in_options), in_panel, [] { return engine::make<list_item>(); }) {}

    /// Lists the pieces of the data's type, from the top or from where the grid stood; false without data.
    bool make(engine::texture_atlas* in_atlas, const grid_make_data* in_data) override;
    /// A first touch shows the piece through the equipment manager; a second puts it into the slot of the grid's
    /// equipment type, or of its own type while that is -1, saving and telling the player, and is false without the
    /// piece's design or when the slot refuses it.
    bool select(cell_holder* in_cell, bool in_is_touch = true) override;
};

} // namespace equipment::list

namespace warehouse::list {

/// One cell of the warehouse's grid: a stored piece or an empty crate. It is the bag's cell, drawn on the
/// warehouse's slot: only its picture takes a touch, and it forgets its piece before its contents go.
class item : public equipment::list::list_item {
public:
    using list_item::list_item;

protected:
    /// The bag's contents on "slot_warehouse".
    engine::ref<grid_contents::contents_base> new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                           engine::callback<> in_on_click) override;
};

/// The warehouse's grid. It is told whose panel it serves, but nothing stored is ever equipped from it, so a second
/// touch does nothing.
class list : public unit_grid {
public:
    list(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options,
         engine::container* in_panel = nullptr)
        : unit_grid(in_atlas, in_box, std::move(in_options), in_panel, [] { return engine::make<item>(); }) {}

    /// Lists the stored pieces of the data's type; false without data.
    bool make(engine::texture_atlas* in_atlas, const grid_make_data* in_data) override;
    /// A first touch shows the stored piece through the equipment manager; a second does nothing, and is false.
    bool select(cell_holder* in_cell, bool in_is_touch = true) override;
    /// Selects the cell of the piece stored under that warehouse index, without a touch event; false when none is.
    bool list_select_using_equipment_index(int in_warehouse_index) {
        return list_select_using_inventory_index(in_warehouse_index);
    }

private:
    // A stored piece is found by its warehouse index, and the warehouse has no tutorial.
    using item_grid::list_select_using_inventory_index;
    using item_grid::tuto_accessory_find;
};

} // namespace warehouse::list

} // namespace packbound::contents::character_manage::inventory::inven
