#pragma once

#include <memory>

#include "game/contents/blacksmith_reinforcement/equipment/list/contents/contents.h"
#include "game/ui/screen.h"

namespace packbound {
struct forge_probe;
}

namespace packbound {
class equipment_pic;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith {

using logic::equipment::info::equipment_info;

/// The workshops' cells are the reinforcement picker's.
namespace forge_cell {

namespace cells = blacksmith_reinforcement::equipment::list::contents;
using cells::contents_abstract;
using cells::contents_empty;

/// What a grid hands to a row: a piece, or the kind of a cell without one (1 a bare slot, 2 the grid's button).
struct entry {
    engine::ref<equipment_info> piece = {};
    int type = 0;
    /// The cell's own mark in a grid of many, one flag for the cell and its view; a rebuild hands it on to the
    /// cell at the same place.
    std::shared_ptr<bool> is_select = std::make_shared<bool>(false);
};

class item;

/// Every cell of the workshops' grids.
inline constexpr engine::point CELL_SIZE{104, 103};

} // namespace forge_cell

template <class Fields> class picker_grid_of;

/// What the workshops' grids share: a grid list five cells to a row in a viewport that shows three rows, the fifth
/// cell the grid's button, empty cells up to three rows. A cell is the frame "slot" of the workshop's atlas,
/// "slot_on" while chosen, under the piece's grade label, its picture and its lock mark, in that order.
class forge_grid : public list_view<forge_cell::entry> {
public:
    // The kinds of cell.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_EMPTY = 1;
    static constexpr int TYPE_SELECT = 2;
    /// The cells' pictures wait their turn in the loading queue under this name.
    static constexpr const char* CATEGORY = "blacksmith_equipment";

protected:
    using entry = forge_cell::entry;
    using contents_abstract = forge_cell::contents_abstract;

    /// The grid in that viewport of its panel, of rows that the factory makes; given the panel, it joins it before it
    /// builds. A grid whose panel never hears its scrolling still scrolls under a touch.
    forge_grid(const engine::rect& in_viewport, row_factory in_make_row, engine::container* in_panel = nullptr,
               bool in_owner_hears_scrolling = true);

    /// Lists these pieces in this order, from the top, the button fifth and bare slots up to three rows; the rows are
    /// made with the atlas, whose frames their cells take.
    void make_cells(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>& in_pieces,
                    std::vector<bool> in_marks = {});
    /// The cell of a piece, from the row's atlas, which runs that when a touch ends on its picture.
    virtual engine::ref<contents_abstract> make_normal_cell(const engine::texture_atlas* in_atlas,
                                                            engine::callback<> in_on_touch) = 0;
    /// The button of the fifth cell, from the row's atlas, which runs that when pressed.
    virtual engine::ref<contents_abstract> make_select_cell(const engine::texture_atlas* in_atlas,
                                                            engine::callback<> in_on_press) = 0;
    /// The button of the fifth cell has been pressed, or the picture of a piece's cell touched.
    virtual void press_select_cell(const forge_cell::item& in_row) = 0;
    virtual void touch_piece(int in_position) = 0;
    /// Whether the piece at that place is drawn chosen.
    virtual bool is_marked(const entry& in_entry) const = 0;
    /// Whether a drawn row whose piece is not marked is set plain again; a grid that unmarks its cells as it goes
    /// answers false.
    virtual bool unmarks_on_refresh() const { return true; }
    /// Runs once a build has handed its cells out, before the grid lays them out and measures itself.
    virtual void on_cells_made() {}

private:
    friend class forge_cell::item;
};

namespace forge_cell {

/// One row of a workshop's grid, 104 x 103: the contents of its kind, made anew only when the kind changes. Its atlas
/// and its grid are those its list row was made with.
class item : public list_row<entry> {
public:
    /// The piece, null for a bare slot and the button.
    equipment_info* info() const { return list_row::info().piece.get(); }
    /// 0 a piece, 1 a bare slot, 2 the grid's button.
    int item_type() const;
    /// The cell's highlight; false for a cell without one.
    bool select() { return contents_ && contents_->select(); }
    bool unselect() { return contents_ && contents_->unselect(); }

protected:
    /// The contents made for the kind, null before the first refresh.
    contents_abstract* contents() const { return contents_.get(); }

private:
    // The pickers' grids read their button cell's state.
    template <class Fields> friend class ::packbound::contents::blacksmith::picker_grid_of;
    friend struct ::packbound::forge_probe;

    void refresh() override;
    void reset() override;
    void on_filled() override;
    void remake(int in_kind);

    engine::ref<contents_abstract> contents_;
};

} // namespace forge_cell

} // namespace packbound::contents::blacksmith
