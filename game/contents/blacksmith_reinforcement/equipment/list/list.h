#pragma once

#include "game/contents/blacksmith/equipment_picker.h"

namespace packbound::contents::blacksmith_reinforcement::equipment {

using blacksmith::equipment_info;

/// The picker's grid: the workshops' grid of one choice, its pieces marked when locked, and its rows.
namespace list {

/// One row of the grid.
class item : public blacksmith::forge_cell::item {
public:
    using blacksmith::forge_cell::item::item;
};

using list = blacksmith::picker_list<item>;

} // namespace list

} // namespace packbound::contents::blacksmith_reinforcement::equipment
