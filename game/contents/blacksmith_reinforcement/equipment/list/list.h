#pragma once

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith/equipment_picker.h"

/// The reinforcement picker's grid and its rows.
namespace packbound::contents::blacksmith_reinforcement::equipment::list {

/// One row: a piece, a bare slot or the grid's button, in the cells of the workshops.
class item : public blacksmith::picker_item_of<blacksmith::going_back_grid_fields> {};

/// The pieces that may go into the slot being picked, its button going back while nothing else is highlighted.
class list : public blacksmith::picker_list<blacksmith::going_back_grid_fields, item> {
public:
    /// Joins the panel before it builds.
    list(const engine::rect& in_viewport, engine::container* in_panel) : picker_list(in_viewport, in_panel) {}

    /// Lists what the request's slot may take, the piece already in it first and highlighted; false, after the
    /// reset, without an atlas or a request.
    bool make(const engine::texture_atlas* in_atlas,
              const blacksmith::equipment_offer::reinforcement_request* in_request);
};

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list

namespace packbound::contents::blacksmith_reinforcement::equipment {
using blacksmith::equipment_info;
}
