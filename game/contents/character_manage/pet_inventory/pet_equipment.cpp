/*
 * Runs a bag panel with two item grids over the same area, one for rings and one for cubes, and
 * passes list operations to the one on show. The chosen tab is not stored anywhere: grid
 * visibility is the state, set by onTabSelect and read back through current_list_type. Both grids
 * must therefore be built before a tab choice or refresh_list has any effect. While it listens,
 * the panel also redraws changed cubes and hands confirmed bulk sales to the managers.
 */
#include "game/contents/character_manage/pet_inventory/pet_equipment.h"

#include "game/contents/character_manage/pet_inventory/cube_list.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/cube_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"

namespace packbound::contents::character_manage {
namespace {

using logic::cube::cube_manager;
using logic::equipment::equipment_enum;

/// The grid of that list type, or null.
item_grid* shown_grid(int in_list_type, item_grid* in_rings, item_grid* in_cubes) {
    switch (in_list_type) {
    case pet_equipment::LIST_TYPE_EQUIPMENT: return in_rings;
    case pet_equipment::LIST_TYPE_CUBE: return in_cubes;
    // The -1 of current_list_type ends here, so callers must check for null before using the grid.
    default: return nullptr;
    }
}

} // namespace

void pet_equipment::init(int /*in_unit_type*/) {
    inventory::inven::build_bag_panel(*this, {"inventory_bg", "equipment/btn_go_warehouse"},
                                      inventory::inven::equipment_sheet(atlas_).panel);
}

bool pet_equipment::init_list() {
    if (grid_) return false;
    // Growing by a negative rim insets the rectangle. The cubes' grid is given the same one, so a
    // change here must be made there too, or the grids no longer coincide.
    grid_ = inventory::inven::make_bag_grid(
        atlas_, inventory::inven::equipment_sheet(atlas_).panel.grid.grown(-inventory::inven::BACKGROUND_RIM),
        grid_options{}, this);
    return true;
}

void pet_equipment::init_tab(int /*in_unit_type*/, theme::color in_select_color) {
    tab_ =
        inventory::inven::stand_tab_bar(this, engine::make<pet_inventory::tab::tab_list>(atlas_.get(), in_select_color),
                                        atlas_, inventory::inven::equipment_sheet(atlas_).panel.tabs);
}

bool pet_equipment::refresh_count() {
    txt_count_->set_text(inventory::inven::bag_count_text());
    return true;
}

bool pet_equipment::init_cube_list() {
    if (cube_grid_) return false;
    cube_grid_ = engine::make<cube_list>(
        atlas_.get(), inventory::inven::equipment_sheet(atlas_).panel.grid.grown(-inventory::inven::BACKGROUND_RIM),
        grid_options{}, this);
    return true;
}

int pet_equipment::current_list_type() const {
    if (grid_ && grid_->visible()) return LIST_TYPE_EQUIPMENT;
    if (cube_grid_ && cube_grid_->visible()) return LIST_TYPE_CUBE;
    return -1;
}

void pet_equipment::onTabSelect(int in_type) {
    // One grid shows at a time, the chosen one listed from the top.
    if (!grid_ || !cube_grid_) return;
    // The grid that goes is hidden first, then the chosen one shows.
    const bool is_cube = in_type == pet_inventory::tab::tab_list::TAB_CUBE;
    item_grid* const leaving = is_cube ? grid_.get() : static_cast<item_grid*>(cube_grid_.get());
    item_grid* const coming = is_cube ? static_cast<item_grid*>(cube_grid_.get()) : grid_.get();
    // Hiding matters as much as showing: current_list_type tests the rings first, so rings left
    // visible would still count as the list on show after a switch to cubes.
    leaving->set_visible(false);
    coming->set_visible(true);
    // Must follow the visibility change, because refresh_list picks its grid by what is visible;
    // run earlier, it would rebuild the leaving one.
    refresh_list(false);
}

bool pet_equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    // Both grids scroll while the panel listens.
    if (cube_grid_) cube_grid_->add_event();
    // A cube's lock redraws its cell even while the rings show.
    listen(cube_manager::getInstance(), cube_manager::EVENT_REFRESH_ITEM, this, [this](int in_inventory_index) {
        // Goes straight to the cubes' grid, since list_refresh would pass the number to the rings
        // while they show. Cubes and pieces number apart, so cube 5 could match an unrelated ring
        // 5.
        if (cube_grid_) cube_grid_->list_refresh_using_inventory_index(in_inventory_index);
    });
    // A pet wears rings only.
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this,
           [] { logic::equipment::equipment_manager::getInstance().sell_all_confirm(equipment_enum::TYPE_ACCESSORY); });
    listen(game_manager::getInstance(), game_enum::EVENT_CUBE_SELL_ALL_CONFIRM, this,
           [] { cube_manager::getInstance().sell_all_confirm(); });
    return true;
}

bool pet_equipment::remove_event() {
    if (!inven_abstract::remove_event()) return false;
    if (cube_grid_) cube_grid_->remove_event();
    return true;
}

void pet_equipment::on_dispose() {
    // Once this reference is empty, the null checks elsewhere treat the grid as unbuilt, and
    // refresh_list answers false.
    cube_grid_.dispose_and_reset();
    inven_abstract::on_dispose();
}

bool pet_equipment::set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
    // The cubes' grid needs only the pet; the rings' grid takes all three.
    if (cube_grid_) cube_grid_->set_unit_info(in_unit_index);
    // The cast is unchecked and relies on init_list having built a unit_grid. Only the rings'
    // answer is returned; the cubes' grid has been told of the pet even when this is false.
    return grid_ && static_cast<unit_grid&>(*grid_).set_unit_info(in_unit_type, in_unit_index, in_equipment_type);
}

bool pet_equipment::list_refresh(int in_inventory_index) {
    item_grid* const shown = shown_grid(current_list_type(), grid_, cube_grid_);
    return shown && shown->list_refresh_using_inventory_index(in_inventory_index);
}

// The number must belong to the kind on show; pet_inventory filters by kind before calling.
bool pet_equipment::list_select(int in_inventory_index) {
    item_grid* const shown = shown_grid(current_list_type(), grid_, cube_grid_);
    return shown && shown->list_select_using_inventory_index(in_inventory_index);
}

// True means that a grid was on show, not that a cell had been selected.
bool pet_equipment::list_unselect() {
    item_grid* const shown = shown_grid(current_list_type(), grid_, cube_grid_);
    if (!shown) return false;
    shown->unselect();
    return true;
}

bool pet_equipment::refresh_list(bool in_keep_offset) {
    if (!grid_ || !cube_grid_) return false;
    // The ring tab lists the accessories.
    const int shown = current_list_type();
    // The type stays TYPE_ACCESSORY even when the selected slot is the second accessory's; that
    // slot reaches the grid only through set_unit_info.
    if (shown == LIST_TYPE_EQUIPMENT) return make_list_using_info(equipment_enum::TYPE_ACCESSORY, in_keep_offset);
    if (shown != LIST_TYPE_CUBE) return false;
    const grid_make_data data{.type = pet_inventory::tab::tab_list::TAB_CUBE, .need_restore_pos = in_keep_offset};
    return static_cast<item_grid*>(cube_grid_.get())->make(atlas_, &data);
}

} // namespace packbound::contents::character_manage
