#pragma once

#include "game/contents/character_manage/inventory/inven/item_grid.h"

namespace packbound::contents::character_manage::inventory::inven {

/// A grid whose second touch on an item puts it on the wearer the grid was told of, in cells of its own class.
template <class Cell> class equipping_grid : public item_grid {
public:
    using item_grid::item_grid;

    /// Saves and tells the player; false when the item cannot go on.
    virtual bool equip(const stat_obj_info* in_item) const = 0;

protected:
    void init() override {
        item_grid::init();
        // A refused equip leaves the cell selected; the manager has told the player why.
        on_touch_selected = {this, [this](stat_obj_info* in_item) { equip(in_item); }};
    }
    engine::ref<cell_holder> new_item(engine::point in_size) override { return engine::make<Cell>(this, in_size); }
};

namespace equipment::list {

/// The kinds of cell in the bag's grid.
struct equipment_item_type {
    static constexpr int TYPE_NORMAL = item_grid::TYPE_NORMAL;
    static constexpr int TYPE_EMPTY = item_grid::TYPE_EMPTY;
    static constexpr int TYPE_SELL_ALL = item_grid::TYPE_SELL_ALL;
};

/// One cell of the bag's grid.
class list_item : public item_grid::cell_holder {
public:
    using cell_holder::cell_holder;
};

/// The bag's grid: a first touch shows a piece, a second puts it on the wearer the grid was told of.
class list : public equipping_grid<list_item> {
public:
    using equipping_grid::equipping_grid;

    /// Puts the piece into the slot of the grid's equipment type, or of its own type while that is -1, saving and
    /// telling the player; false without the piece's design or when the slot refuses it.
    bool equip(const stat_obj_info* in_item) const override;
};

} // namespace equipment::list

namespace warehouse::list {

/// One cell of the warehouse's grid: a stored piece or an empty crate.
class item : public item_grid::cell_holder {
public:
    using cell_holder::cell_holder;
};

/// The warehouse's grid. It is told whose panel it serves, but nothing stored is ever equipped from it, so a second
/// touch does nothing.
class list : public item_grid {
public:
    using item_grid::item_grid;

    /// Selects the cell of the piece stored under that warehouse index, without a touch event; false when none is.
    bool list_select_using_equipment_index(int in_warehouse_index) {
        return list_select_using_inventory_index(in_warehouse_index);
    }

protected:
    engine::ref<cell_holder> new_item(engine::point in_size) override;
};

} // namespace warehouse::list

} // namespace packbound::contents::character_manage::inventory::inven
