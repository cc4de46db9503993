#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/inven/grid_contents.h"
#include "game/ui/common/list_obj.h"

namespace packbound::drive {
struct grid_lookup;
}

namespace packbound::contents::character_manage {

/// How a grid lays its cells out; it is read once, when the grid is made.
struct grid_options {
    /// The atlas frame whose size the cells take when no size is given.
    std::string slot_frame = "slot";
    /// Cells of a fixed size, with the gaps between them and the first row's top; with no size they share the width.
    engine::point cell_size = {};
    engine::point cell_gap = {4, 4};
    double first_row_y = 4;
    /// Where the first column of fixed-size cells stands; below 0 the row stands in the middle of the box.
    double first_column_x = -1;
};

/// What a grid lists. Each rule is optional.
struct grid_listing {
    std::vector<stat_obj_info*> items;
    std::function<bool(const stat_obj_info&)> filter = {};
    std::function<bool(const stat_obj_info&, const stat_obj_info&)> order = {};
};

/// What a grid hands to a cell: an item, or the kind of a cell without one.
struct grid_entry {
    engine::ref<stat_obj_info> item = {};
    bool is_action = false;
};

/// What a grid's `make` is given: the type to list, and whether the grid keeps its scroll place.
struct grid_make_data {
    int type = 0;
    bool need_restore_pos = false;
};

/// What the grids of the bag, the warehouse, the cubes and the duel loadout share: a grid list of six cells to a row
/// over four pooled rows, the sell-all cell sixth and empty cells up to three rows. It knows its items by their
/// records, since each store numbers its items apart.
class item_grid : public list_view<grid_entry> {
public:
    class cell_holder;
    using entry = grid_entry;

    /// What makes one of the grid's cells.
    using cell_maker = std::function<engine::ref<cell_holder>()>;

    /// Given its panel, it joins it before its cells and its scrolling are made, so that the scrolling measures it in
    /// place. Its cells are made by `in_new_cell`, plain cells without it.
    item_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options,
              engine::container* in_panel = nullptr, cell_maker in_new_cell = {});

    /// Lists a type of the grid's store, none selected; false without data. A grid whose items fit its first row
    /// returns to the top in any case.
    virtual bool make(engine::texture_atlas* in_atlas, const grid_make_data* in_data);
    /// Each grid's touch rules, through `select_cell`.
    virtual bool select(cell_holder* in_cell, bool in_is_touch = true) = 0;
    /// Clears the selection; false when none was selected.
    bool unselect();

    /// Selects only the item of that number, without a touch event; false when it is not listed.
    bool list_select_using_inventory_index(int in_inventory_index);
    /// Redraws only the cell of the item of that number, in view or not; false when it is not listed.
    bool list_refresh_using_inventory_index(int in_inventory_index);
    /// Hands the running tutorial the box of the first cell's picture; false when that cell holds no item.
    bool tuto_accessory_find() const;
    /// Forgets the selected cell, then the list's reset: back to the top, all cells detached.
    void reset();
    /// Forgets the atlas and the selected cell, then the list's clear.
    void clear();

private:
    friend class cell_holder;
    friend void fill_grid(item_grid& in_grid, engine::texture_atlas* in_atlas,
                          const std::function<grid_listing()>& in_gather, bool in_need_restore_pos,
                          bool in_has_sell_all);
    friend struct drive::grid_lookup;
    friend bool select_cell(item_grid& in_grid, cell_holder* in_cell, bool in_is_touch,
                            const std::function<bool(const stat_obj_info&)>& in_equip,
                            const std::function<void(const stat_obj_info&)>& in_tell);
    friend void forget_atlas_and_selection(item_grid& in_grid);

    engine::ref<engine::texture_atlas> atlas_;
    cell_holder* selected_cell_ = nullptr;
};

/// The first step of a grid's clear: it forgets its atlas and its selected cell.
void forget_atlas_and_selection(item_grid& in_grid);

/// A grid's make: it keeps the atlas for its new cells and lists the items gathered once it has been reset, none
/// selected, with the sell-all cell ending the first row when the grid has one.
void fill_grid(item_grid& in_grid, engine::texture_atlas* in_atlas, const std::function<grid_listing()>& in_gather,
               bool in_need_restore_pos, bool in_has_sell_all);

/// A grid whose second touch fills a slot: it keeps whose slot that is. The bag's, the warehouse's and the duel
/// loadout's grids are such grids.
class unit_grid : public item_grid {
public:
    using item_grid::item_grid;

    /// Whose slot a second touch would fill: a unit type, its set or pet, and the slot type, -1 for the piece's own.
    /// True.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
        unit_type_ = in_unit_type;
        unit_index_ = in_unit_index;
        equipment_type_ = in_equipment_type;
        return true;
    }
    /// Forgets the atlas and the selected cell, sets the unit type and the unit index back to -1, then the list's
    /// clear.
    void clear() {
        forget_atlas_and_selection(*this);
        unit_type_ = -1;
        unit_index_ = -1;
        if (list()) list()->clear();
    }

protected:
    int unit_type_ = -1;
    int unit_index_ = -1;
    unsigned equipment_type_ = logic::equipment::equipment_kind::NONE;
};

/// One cell of a grid: the contents of its kind (an item, an empty place, the sell-all cell), made anew only when the
/// kind changes.
class item_grid::cell_holder : public list_row<entry>, public keeps_record<grid_entry> {
public:
    cell_holder();
    ~cell_holder() override;

    /// An item makes the cell's kind that of an item, and answers true; a record without one names the kind of an
    /// empty place or of the sell-all cell, and answers false.
    bool set_info(const grid_entry& in_info) override;

    void refresh() override;
    void reset() override;
    /// Show or hide the contents' selection; false without contents.
    bool select();
    bool unselect();
    /// Hands the running tutorial the box of a piece's picture; false for another kind.
    bool tuto_accessory_find() const;
    /// Sets the kind back to an item's and disposes the contents; a grid's own cell may forget more first.
    virtual void clear();

    /// The item's number in its store, -1 without an item.
    int inventory_index() const { return info().item ? info().item->inventory_index() : -1; }
    /// The design of a piece, -1 without one.
    int equipment_base_index() const;
    /// The cell's fixed size, its row's.
    double width() const override { return item() ? item()->width() : 0; }
    double height() const override { return item() ? item()->height() : 0; }

protected:
    /// Only a touch on a piece's picture clicks; the rest of the cell does nothing.
    void on_click() override {}
    /// The cell's contents of a kind, its family's own on its own slot frame: a piece's run `in_on_click` when a
    /// touch ends on its picture, and the sell-all cell runs the cell's own sell-all handler. In the base, the bag's
    /// family on "slot" with a sell-all cell that does nothing.
    virtual engine::ref<grid_contents::contents_base> new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                                   engine::callback<> in_on_click);

private:
    friend struct drive::grid_lookup;
    friend item_grid* grid_of(const cell_holder& in_cell);

    /// A cell is not redrawn, and answers false, while the grid is flung fast.
    bool refresh_answer() const override { return !is_strong_auto_move(); }
    /// A cell forgets its item before its contents go.
    bool forgets_record_first() const override { return true; }
    /// The cell's clear: its contents go before the rest of it.
    void on_dispose() override;
    void make_contents(int in_kind);

protected:
    engine::ref<grid_contents::contents_base> contents_;

private:
    int item_type_ = grid_contents::kind::NORMAL;
};

/// The grid a cell stands in, or null.
item_grid* grid_of(const item_grid::cell_holder& in_cell);

/// The bag's family of contents of a kind, as `new_contents` makes them.
engine::ref<grid_contents::contents_base> bag_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                       std::string_view in_slot, engine::callback<> in_on_click,
                                                       engine::callback<> in_on_action);

/// The touch rules the grids share: a touch on the selected cell is a second touch, which `in_equip` answers;
/// otherwise the previous cell is unselected and this one remembered and marked, and a touch is told through
/// `in_tell`. False for a cell without an item.
bool select_cell(item_grid& in_grid, item_grid::cell_holder* in_cell, bool in_is_touch,
                 const std::function<bool(const stat_obj_info&)>& in_equip,
                 const std::function<void(const stat_obj_info&)>& in_tell);

} // namespace packbound::contents::character_manage
