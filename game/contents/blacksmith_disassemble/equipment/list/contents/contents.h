#pragma once

#include "game/contents/blacksmith/forge_grid.h"

namespace packbound::contents::blacksmith_disassemble::equipment::list {

/// The cells of the rows, by kind; the select-all cell is the grid's button.
namespace contents {
using contents_abstract = blacksmith::forge_cell::contents_abstract;
using contents_normal = blacksmith::forge_cell::contents_normal;
using contents_empty = blacksmith::forge_cell::contents_empty;
using contents_all = blacksmith::forge_cell::contents_select;
} // namespace contents

} // namespace packbound::contents::blacksmith_disassemble::equipment::list
