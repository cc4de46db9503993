#pragma once

#include "game/contents/blacksmith/equipment_picker.h"
#include "game/contents/blacksmith_stat_reset/equipment/list/contents/contents.h"

namespace packbound::contents::blacksmith_stat_reset::equipment {

/// The picker's grid: the workshops' grid of one choice, its pieces marked when locked, and its rows.
namespace list {

using blacksmith::equipment_info;

/// One row of the grid.
class item : public blacksmith::picker_item_of<blacksmith::one_way_grid_fields> {};

/// What the screen asks the grid for: the piece to lead it, when there is one.
struct pick_request {
    blacksmith::equipment_info* equipment_info = nullptr;
};

/// Every piece that can be rolled again; its button does nothing until a piece is highlighted.
class list : public blacksmith::picker_list<blacksmith::one_way_grid_fields, item> {
public:
    /// Joins the panel before it builds. The grid scrolls under a touch, but its panel never hears the scrolling, so
    /// its rows redraw even in a fast fling.
    list(const engine::rect& in_viewport, engine::container* in_panel) : picker_list(in_viewport, in_panel, false) {}

    /// Lists the pieces with the request's first and highlighted; false, after the reset, without an atlas or a
    /// request.
    bool make(const engine::texture_atlas* in_atlas, const pick_request* in_request);

private:
    /// Every piece that can be rolled again, this one first.
    static std::vector<equipment_info*> get_equipment_info_vec(const equipment_info* in_current);
};

} // namespace list

} // namespace packbound::contents::blacksmith_stat_reset::equipment
