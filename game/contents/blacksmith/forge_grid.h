#pragma once

#include <functional>
#include <memory>
#include <vector>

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
/// The cells' pictures wait their turn in the loading queue under this name.
inline constexpr const char* CATEGORY = "blacksmith_equipment";

} // namespace forge_cell

/// What the workshops' grids share: a grid list five cells to a row in a viewport that shows three rows, the fifth
/// cell the grid's button, empty cells up to three rows. A cell is the frame "slot" of the workshop's atlas,
/// "slot_on" while chosen, under the piece's grade label, its picture and its lock mark, in that order. What a touch
/// on a cell does is each grid's own: its rows call the free functions `forge_touch_piece`, `forge_press_select`,
/// `forge_mark_on_refresh` of their grid.
class forge_grid : public list_view<forge_cell::entry> {
public:
    // The kinds of cell.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_EMPTY = 1;
    static constexpr int TYPE_SELECT = 2;

protected:
    using entry = forge_cell::entry;
    using contents_abstract = forge_cell::contents_abstract;

    /// The grid in that viewport of its panel, of rows that the factory makes; given the panel, it joins it before it
    /// builds. A grid whose panel never hears its scrolling still scrolls under a touch.
    forge_grid(const engine::rect& in_viewport, row_factory in_make_row, engine::container* in_panel = nullptr,
               bool in_owner_hears_scrolling = true);
};

/// Lists in the grid, once it stands reset, the pieces that `in_gather` then gives, in this order from the top, the
/// button fifth and bare slots up to three rows, the marks given place by place. `in_then` runs once every cell has
/// its row, before the grid lays them out. The rows are made with the atlas, whose frames their cells take.
void make_forge_cells(forge_grid& in_grid, const engine::texture_atlas* in_atlas,
                      const std::function<std::vector<equipment_info*>()>& in_gather, std::vector<bool> in_marks = {},
                      const std::function<void()>& in_then = {});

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

    void reset() override;

    engine::ref<contents_abstract> contents_;

private:
    friend struct ::packbound::forge_probe;
};

/// A row of `Grid`, whose pieces show in `Normal` cells and whose button is a `Select`.
template <class Grid, class Normal, class Select> class row_of : public item {
protected:
    /// A cell of another kind is freed and one of the row's kind made in its place, then it shows the piece.
    void refresh() override {
        const int kind = item_type();
        if (!contents_ || contents_->item_type() != kind) {
            if (contents_) contents_->dispose();
            if (kind == forge_grid::TYPE_EMPTY) {
                contents_ = add_child(engine::make<contents_empty>(atlas()));
            } else if (kind == forge_grid::TYPE_SELECT) {
                // The button's sound follows what it has done.
                const engine::callback<> act{this, [this] {
                                                 Grid* const grid = static_cast<Grid*>(this->owner());
                                                 if (!grid) return;
                                                 forge_press_select(*grid, static_cast<const Select&>(*contents_));
                                                 play_click();
                                             }};
                contents_ = add_child(engine::make<Select>(atlas(), unless_dragged(act)));
            } else {
                // The button's sound follows the choice.
                const engine::callback<> touched{this, [this] {
                                                     if (Grid* const grid = static_cast<Grid*>(this->owner()))
                                                         forge_touch_piece(*grid, index());
                                                 }};
                contents_ = add_child(engine::make<Normal>(atlas(), unless_dragged(touched)));
            }
            set_click_area(nullptr);
        }
        contents_->refresh(info());
        // A cell's reset unmarks it: a row brought back into view marks its piece again while the grid holds it chosen.
        forge_mark_on_refresh(*static_cast<const Grid*>(this->owner()), *this);
    }
};

} // namespace forge_cell

} // namespace packbound::contents::blacksmith
