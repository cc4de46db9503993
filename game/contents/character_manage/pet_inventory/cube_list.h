#pragma once

#include "game/contents/character_manage/inventory/inven/item_grid.h"

namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list {

/// What a cube cell shows, by its kind: a cube, an empty place or the sell-all cell. The base shows nothing; each
/// kind is drawn as the bag's is, over this family's own base.
namespace contents {
class contents_abstract : public grid_contents::contents_base {
public:
    /// The cube family has no init step: each kind builds itself from the atlas it is given.
    explicit contents_abstract(const engine::texture_atlas* /*in_atlas*/) {}

private:
    /// The bag family's init is no part of the cube family.
    using contents_base::init;
};
/// A cube on its slot, with its lock mark and the selection skeleton; no grade label.
class contents_normal : public grid_contents::normal<contents_abstract, cube_pic> {
public:
    using normal::normal;

    /// Clears the picture, hides the selection and the lock mark, then unselects.
    bool reset() override {
        normal::reset();
        return unselect();
    }
    /// Takes touches again, then hides the selection.
    bool unselect() override {
        this->set_touchable(true);
        return normal::unselect();
    }
};
using contents_empty = grid_contents::empty<contents_abstract>;
using contents_sell_all = grid_contents::sell_all<contents_abstract>;
} // namespace contents

/// One cell of a pet's cube grid: a cube, an empty place or the sell-all cell.
class list_item : public character_manage::item_grid::cell_holder {
public:
    using cell_holder::cell_holder;

    /// Draws the cell, then its dimming; nothing while the list is flung.
    void refresh() override;
    /// A cube cell is opaque when its row names the grid's pet and half transparent otherwise; every other cell is
    /// opaque. True, or false for a cube whose row is missing.
    bool refresh_enabled();

protected:
    /// The cube family's contents on "slot"; the sell-all cell clicks, then asks the panel on show to sell the cubes.
    engine::ref<grid_contents::contents_base> new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                           engine::callback<> in_on_click) override;

private:
    /// The bag's tutorial finder and piece design are no part of a cube cell's face.
    using cell_holder::equipment_base_index;
    using cell_holder::tuto_accessory_find;
};

/// The cubes that no pet wears, those made for the grid's pet first and undimmed: a first touch shows a cube, a
/// second puts it on that pet.
class list : public character_manage::item_grid {
public:
    list(engine::texture_atlas* in_atlas, const engine::rect& in_box, character_manage::grid_options in_options,
         engine::container* in_panel = nullptr)
        : item_grid(in_atlas, in_box, std::move(in_options), in_panel, [] { return engine::make<list_item>(); }) {}

    /// Lists the cubes, from the top or from where the grid stood; false without the flag.
    bool make(engine::texture_atlas* in_atlas, const bool* in_keep_scroll);
    /// A first touch shows the cube through the cube manager; a second puts it on the grid's pet, saving and telling
    /// the player, and is false when the cube manager refuses it.
    bool select(cell_holder* in_cell, bool in_is_touch = true) override;
    /// Keeps the pet whose cubes come first and stay undimmed, and dims the cells again at once; true.
    bool set_unit_info(int in_pet_index);
    /// The pet whose cubes come first and stay undimmed.
    int unit_index() const { return unit_index_; }
    /// Forgets the atlas, the selection and the pet, then the list's clear.
    void clear() {
        character_manage::forget_atlas_and_selection(*this);
        unit_index_ = -1;
        if (item_grid::list()) item_grid::list()->clear();
    }

private:
    /// The pet equipment part makes its grid on show through the grids' common call.
    bool make(engine::texture_atlas* in_atlas, const character_manage::grid_make_data* in_data) override {
        return make(in_atlas, in_data ? &in_data->need_restore_pos : nullptr);
    }
    /// The bag's tutorial finder and the plain reset are no part of this grid's face.
    using item_grid::reset;
    using item_grid::tuto_accessory_find;

    int unit_index_ = -1;
};

} // namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list
