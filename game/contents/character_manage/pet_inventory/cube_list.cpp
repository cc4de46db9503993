/*
 * Fills a grid with the cubes that are not equipped, puts those for one pet first and draws the
 * others half transparent. The pet's number lives in the list: the fill copies it into its sort
 * order, while the cells read it back from their grid whenever they set their alpha. A new pet
 * therefore changes the dimming at once, but the order only with the next fill. Touches on a cube
 * end in the cube manager, which equips it or announces the touch.
 */
#include "game/contents/character_manage/pet_inventory/cube_list.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list {
namespace {

using logic::cube::cube_manager;

// The cast is unchecked and holds because this grid is filled from the cube info manager's items
// alone.
const cube_info* as_cube(const stat_obj_info& in_item) { return static_cast<const cube_info*>(&in_item); }

/// Whether the cube's row names another pet than this one, or any pet.
bool is_foreign(const stat_obj_info& in_cube, int in_pet_index) {
    // A cube without a row counts as not foreign, so callers that must tell the two apart test
    // data() first.
    const auto* const row = as_cube(in_cube)->data();
    return row && row->unit_index() != in_pet_index;
}

} // namespace

bool list::make(engine::texture_atlas* in_atlas, const bool* in_keep_scroll) {
    if (!in_keep_scroll) return false;
    const int pet = unit_index_;
    fill_grid(
        *this, in_atlas,
        [pet]() -> character_manage::grid_listing {
            const auto& cubes = logic::cube::info::cube_info_manager::getInstance().item_vec();
            return {
                .items = {cubes.begin(), cubes.end()},
                .filter =
                    [](auto& in_cube) { return !cube_manager::getInstance().is_equipped_using_info(as_cube(in_cube)); },
                .order =
                    [pet](auto& in_left, auto& in_right) {
                        // A cube whose row is missing is equal to every cube.
                        if (!as_cube(in_left)->data() || !as_cube(in_right)->data()) return false;
                        // With pet 3, a cube for pet 3 against one for pet 5 gives false and true,
                        // so the left one goes first; swapped, the answer is false.
                        if (is_foreign(in_left, pet) != is_foreign(in_right, pet)) return is_foreign(in_right, pet);
                        const int order = cube_manager::sort_inventory(as_cube(in_left), as_cube(in_right));
                        // Ties keep the order in which the cubes were taken.
                        return order != 0 ? order < 0 : in_left.inventory_index() < in_right.inventory_index();
                    }};
        },
        *in_keep_scroll, true);
    // Called directly, this also reaches cells whose refresh returned early. The cast relies on
    // the constructor's factory, which makes only list_item cells.
    for (row_layer* const shown : shown_rows()) static_cast<list_item*>(shown)->refresh_enabled();
    return true;
}

void list_item::refresh() {
    if (is_strong_auto_move()) return;
    cell_holder::refresh();
    refresh_enabled();
}

bool list_item::refresh_enabled() {
    const bool is_cube =
        contents_ && contents_->item_type() == character_manage::grid_contents::kind::NORMAL && info().item;
    // A cube whose row is missing is left as it stands.
    if (is_cube && !as_cube(*info().item)->data()) return false;
    // Outside such a grid the cast gives null and the pet counts as -1, which dims every cube
    // whose row names another number.
    const auto* const cubes = dynamic_cast<const list*>(character_manage::grid_of(*this));
    if (contents_)
        contents_->set_alpha(is_cube && is_foreign(*info().item, cubes ? cubes->unit_index() : -1) ? 0.5 : 1);
    return true;
}

bool list::set_unit_info(int in_pet_index) {
    // Stored before the loop, because each cell reads the number back through its grid.
    unit_index_ = in_pet_index;
    for (row_layer* const shown : shown_rows()) static_cast<list_item*>(shown)->refresh_enabled();
    return true;
}

bool list::select(cell_holder* in_cell, bool in_is_touch) {
    return select_cell(
        *this, in_cell, in_is_touch,
        [this](const stat_obj_info& in_cube) {
            // The pet is read when this runs, so it is the one last given to set_unit_info, even
            // if the grid was sorted for another.
            return cube_manager::getInstance().set_equip(unit_index_, in_cube.inventory_index(), true, true);
        },
        [](const stat_obj_info& in_cube) {
            cube_manager::getInstance().dispatch_touch(in_cube.inventory_index(),
                                                       logic::equipment::equipment_enum::EQUIP_STATE_INVENTORY);
        });
}

engine::ref<grid_contents::contents_base> list_item::new_contents(int in_kind, const engine::texture_atlas* in_atlas,
                                                                  engine::callback<> in_on_click) {
    // Only a cube cell uses the click handler passed in; the sell-all cell brings its own and the
    // empty one has none.
    if (in_kind == character_manage::grid_contents::kind::NORMAL)
        return engine::make<contents::contents_normal>(in_atlas, std::move(in_on_click), "slot");
    if (in_kind == character_manage::grid_contents::kind::SELL_ALL) {
        const auto on_action = [] {
            play_click();
            game_manager::getInstance().dispatch_event(game_enum::EVENT_CUBE_SELL_ALL_CONFIRM);
        };
        return engine::make<contents::contents_sell_all>(in_atlas, unless_dragged(engine::callback<>{this, on_action}));
    }
    return engine::make<contents::contents_empty>(in_atlas, "slot");
}

} // namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list
