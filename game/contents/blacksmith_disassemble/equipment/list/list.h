#pragma once

#include "game/contents/blacksmith_disassemble/equipment/list/contents/contents.h"

namespace packbound::contents::blacksmith_disassemble::equipment {

using blacksmith::equipment_info;

/// The grid: the workshops' grid of many choices, its fifth cell the select-all button, and its rows.
namespace list {

/// One row of the grid.
class item : public blacksmith::forge_cell::item {
public:
    using blacksmith::forge_cell::item::item;
};

class list : public blacksmith::forge_list<item> {
public:
    static constexpr engine::rect VIEWPORT{37, 118, 593, 345};

    explicit list(const engine::texture_atlas* in_atlas)
        : forge_list(in_atlas, VIEWPORT, action_look{.frame = "btn_all", .symbol = "all"}, true, false) {}

    /// The pieces that may be broken down, in the grid's order.
    static std::vector<equipment_info*> get_equipment_info_vec();
    /// The pieces of the grid's cells, in the grid's order.
    std::vector<equipment_info*> get_info_vec() const { return pieces(); }
    /// The select-all cell's toggle, which flips on its own taps alone; always true, the cell being in every grid.
    bool set_all_btn(bool in_is_select_all) {
        is_select_all_ = in_is_select_all;
        return true;
    }
    bool is_select_all() const { return is_select_all_; }

private:
    bool is_select_all_ = false;
};

} // namespace list

} // namespace packbound::contents::blacksmith_disassemble::equipment
