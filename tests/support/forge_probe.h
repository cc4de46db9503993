#pragma once

#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_disassemble/equipment/list/list.h"
#include "game/contents/blacksmith_reinforcement/etc/etc.h"
#include "game/contents/blacksmith_shop/tab/tab_list.h"
#include "game/contents/blacksmith_stat_reset/control/control.h"

namespace packbound {

/// What the forge's pickers and the shop's tab bar hold, read by the tests from outside.
struct forge_probe {
    /// The words that the reinforcement's items panel writes for a chance of success.
    static std::string prob_words(double in_prob) { return contents::blacksmith_reinforcement::prob_words(in_prob); }
    /// The highlighted row's piece, or null.
    template <class Fields>
    static contents::blacksmith::equipment_info*
    select_item_info(const contents::blacksmith::picker_grid_of<Fields>& in_grid) {
        return in_grid.select_item_ ? in_grid.select_item_->info() : nullptr;
    }
    /// A picker's grid, once built.
    template <class Fields> static auto* grid(const contents::blacksmith::equipment_picker_of<Fields>& in_picker) {
        return in_picker.list_obj_.get();
    }
    /// The state of the grid's button, -1 before its cell is made.
    static int action_type(const contents::blacksmith::forge_grid& in_grid) {
        namespace forge_cell = contents::blacksmith::forge_cell;
        const auto* const row = static_cast<const forge_cell::item*>(in_grid.row_at(4));
        if (!row || !row->contents() || row->contents()->item_type() != contents::blacksmith::forge_grid::TYPE_SELECT)
            return -1;
        return static_cast<const forge_cell::cells::contents_select*>(row->contents())->type();
    }
    /// The slot of a workshop grid's cell at a position while it shows a piece, else null.
    static const engine::display_object* get_cell(const contents::blacksmith::forge_grid& in_grid, int in_position) {
        namespace forge_cell = contents::blacksmith::forge_cell;
        const auto* const row = static_cast<const forge_cell::item*>(in_grid.shown_row(in_position));
        if (!row || !row->info() || !row->contents() ||
            row->contents()->item_type() != contents::blacksmith::forge_grid::TYPE_NORMAL)
            return nullptr;
        return static_cast<const forge_cell::cells::contents_normal*>(row->contents())->img_slot_.get();
    }
    /// The cell at a position of the picker's grid while it shows a piece.
    template <class Fields>
    static const engine::display_object* get_cell(const contents::blacksmith::equipment_picker_of<Fields>& in_picker,
                                                  int in_position) {
        return in_picker.list_obj_ ? get_cell(*in_picker.list_obj_, in_position) : nullptr;
    }
    /// The disassembly grid's marked pieces, in its order, and its select-all toggle.
    static std::vector<contents::blacksmith::equipment_info*>
    selected(const contents::blacksmith_disassemble::equipment::list::list& in_grid) {
        std::vector<contents::blacksmith::equipment_info*> marked;
        for (const auto& cell : in_grid.records())
            if (cell.piece && *cell.is_select) marked.push_back(cell.piece);
        return marked;
    }
    static bool is_select_all(const contents::blacksmith_disassemble::equipment::list::list& in_grid) {
        return in_grid.is_select_all();
    }
    /// The shop's selected tab; null while none is.
    static tab_btn_interface* select_item(const contents::blacksmith_shop::tab::tab_list& in_bar) {
        return in_bar.select_item_;
    }
};

} // namespace packbound
