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

} // namespace

void pet_equipment::init(int /*in_unit_type*/) {
    build({"inventory_bg", "equipment/btn_go_warehouse", grid_options{.has_sell_all = true}});
}

bool pet_equipment::init_cube_list() {
    if (cube_grid_) return false;
    cube_grid_ = add_grid<cube_list>(grid_options{.has_sell_all = true});
    return true;
}

int pet_equipment::current_list_type() const {
    if (first_grid() && first_grid()->visible()) return LIST_TYPE_EQUIPMENT;
    if (cube_grid_ && cube_grid_->visible()) return LIST_TYPE_CUBE;
    return -1;
}

item_grid* pet_equipment::grid() const {
    switch (current_list_type()) {
    case LIST_TYPE_EQUIPMENT: return first_grid();
    case LIST_TYPE_CUBE: return cube_grid_;
    default: return nullptr;
    }
}

void pet_equipment::onTabSelect(int in_type) {
    // One grid shows at a time, the chosen one listed from the top.
    if (!first_grid() || !cube_grid_) return;
    // The grid that goes is hidden first, then the chosen one shows.
    const bool is_cube = in_type == pet_inventory::tab::tab_list::TAB_CUBE;
    item_grid* const leaving = is_cube ? first_grid() : static_cast<item_grid*>(cube_grid_.get());
    item_grid* const coming = is_cube ? static_cast<item_grid*>(cube_grid_.get()) : first_grid();
    leaving->set_visible(false);
    coming->set_visible(true);
    refresh_list(false);
}

bool pet_equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    // A cube's lock redraws its cell even while the rings show.
    listen(cube_manager::getInstance(), cube_manager::EVENT_REFRESH_ITEM, this, [this](int in_inventory_index) {
        if (cube_grid_) cube_grid_->list_refresh_using_inventory_index(in_inventory_index);
    });
    // A pet wears rings only.
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this,
           [] { logic::equipment::equipment_manager::getInstance().sell_all_confirm(equipment_enum::TYPE_ACCESSORY); });
    listen(game_manager::getInstance(), game_enum::EVENT_CUBE_SELL_ALL_CONFIRM, this,
           [] { cube_manager::getInstance().sell_all_confirm(); });
    return true;
}

void pet_equipment::on_dispose() {
    cube_grid_.dispose_and_reset();
    inven_abstract::on_dispose();
}

bool pet_equipment::refresh_list(bool in_keep_offset) {
    if (!first_grid() || !cube_grid_) return false;
    // The ring tab lists the accessories.
    const bool is_cube = current_list_type() == LIST_TYPE_CUBE;
    return make_list_using_info(is_cube ? pet_inventory::tab::tab_list::TAB_CUBE : equipment_enum::TYPE_ACCESSORY,
                                in_keep_offset);
}

bool pet_equipment::set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
    // The cubes' grid needs only the pet; the rings' grid takes all three.
    if (cube_grid_) cube_grid_->set_unit_info(in_unit_index);
    return inven_abstract::set_unit_info(in_unit_type, in_unit_index, in_equipment_type);
}

} // namespace packbound::contents::character_manage
