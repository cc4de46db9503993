#pragma once

#include "game/contents/blacksmith/equipment_picker.h"

/// The reinforcement picker's grid and its rows.
namespace packbound::contents::blacksmith_reinforcement::equipment::list {

/// One row: a piece, a bare slot or the grid's button, in the cells of the workshops.
class item : public blacksmith::forge_cell::item {
public:
    using blacksmith::forge_cell::item::item;
};

/// The workshops' grid of one choice, its pieces marked when locked.
using list = blacksmith::picker_list<item>;

} // namespace packbound::contents::blacksmith_reinforcement::equipment::list

namespace packbound::contents::blacksmith_reinforcement::equipment {
using blacksmith::equipment_info;
}
