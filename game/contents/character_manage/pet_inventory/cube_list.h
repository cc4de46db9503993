#pragma once

#include "game/contents/character_manage/inventory/inven/lists.h"

namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list {

/// A cube cell shows itself as a bag cell does.
namespace contents {
using contents_abstract = character_manage::inventory::inven::equipment::list::contents::contents_abstract;
using contents_normal = character_manage::inventory::inven::equipment::list::contents::contents_normal;
using contents_empty = character_manage::inventory::inven::equipment::list::contents::contents_empty;
using contents_sell_all = character_manage::inventory::inven::equipment::list::contents::contents_sell_all;
} // namespace contents

/// One cell of a pet's cube grid: a cube, an empty place or the sell-all button.
class list_item : public character_manage::item_grid::cell_holder {
public:
    using cell_holder::cell_holder;
};

/// The cubes that no pet wears, those made for the grid's pet first and undimmed: a first touch shows a cube, a
/// second puts it on that pet.
class list : public character_manage::inventory::inven::equipping_grid<list_item> {
public:
    using equipping_grid::equipping_grid;

    /// Puts the cube on the grid's pet, saving and telling the player; false when the cube manager refuses it.
    bool equip(const stat_obj_info* in_item) const override;
};

} // namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list
