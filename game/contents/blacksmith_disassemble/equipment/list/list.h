#pragma once

#include "game/contents/blacksmith_disassemble/equipment/list/contents/contents.h"

namespace packbound::contents::blacksmith_disassemble::equipment {

using blacksmith::equipment_info;

/// The grid of the pieces that may be broken down, its fifth cell the select-all button, and its rows.
namespace list {

class list;

/// One row of the grid.
class item : public blacksmith::forge_cell::row_of<list, contents::contents_normal, contents::contents_all> {
public:
    /// The cell's mark with its look.
    bool select();
    bool unselect();
};

/// A tap on a piece marks it or lets it go, and the select-all cell flips its toggle; the screen is told each time.
class list : public blacksmith::forge_grid {
public:
    /// Joins the panel before it builds.
    explicit list(engine::container* in_panel);

    /// Lists what may be broken down now, from the top; the marks stay with the places. False without an atlas.
    bool make(const engine::texture_atlas* in_atlas);
    /// Every piece cell marked or not, look included; false when the grid has no cells.
    bool set_all(bool in_is_select);
    /// The select-all cell's toggle, which flips on its own taps alone; false while the grid has no cells.
    bool set_all_btn(bool in_is_select_all);
    /// The pieces of the grid's cells, in the grid's order.
    std::vector<equipment_info*> get_info_vec() const;

protected:
    /// Lists these pieces in this order, from the top.
    void list_pieces(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>& in_pieces);

private:
    friend struct ::packbound::forge_probe;
    // A touch flips a piece's mark, the select-all cell its toggle; a row drawn again shows its mark.
    friend void forge_touch_piece(list& in_grid, int in_position);
    friend void forge_press_select(list& in_grid, const contents::contents_all& in_button);
    friend void forge_mark_on_refresh(const list& in_grid, blacksmith::forge_cell::item& in_row);

    /// The pieces that may be broken down, in the grid's order.
    static std::vector<equipment_info*> get_equipment_info_vec();
    bool is_select_all() const;
    /// The select-all cell's record, whose mark is the toggle.
    const entry* select_all_cell() const;
};

} // namespace list

} // namespace packbound::contents::blacksmith_disassemble::equipment
