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

const cube_info* as_cube(const stat_obj_info& in_item) { return static_cast<const cube_info*>(&in_item); }

grid_listing list_cubes(int in_pet_index) {
    const auto& cubes = logic::cube::info::cube_info_manager::getInstance().item_vec();
    const auto is_foreign = [in_pet_index](const stat_obj_info& in_cube) {
        const auto* const row = as_cube(in_cube)->data();
        return row && row->unit_index() != in_pet_index;
    };
    return {
        .items = {cubes.begin(), cubes.end()},
        .filter = [](auto& in_cube) { return !cube_manager::getInstance().is_equipped_using_info(as_cube(in_cube)); },
        .order =
            [is_foreign](auto& in_left, auto& in_right) {
                // A cube whose row is missing is equal to every cube.
                if (!as_cube(in_left)->data() || !as_cube(in_right)->data()) return false;
                if (is_foreign(in_left) != is_foreign(in_right)) return is_foreign(in_right);
                const int order = cube_manager::sort_inventory(as_cube(in_left), as_cube(in_right));
                // Ties keep the order in which the cubes were taken.
                return order != 0 ? order < 0 : in_left.inventory_index() < in_right.inventory_index();
            },
        .is_dimmed = is_foreign};
}

} // namespace

void pet_equipment::init() {
    build(
        {"inventory_bg", "equipment/btn_go_warehouse", grid_options{.action_caption = lang_text(lang_enum::SELL_ALL)}});
}

bool pet_equipment::init_list() {
    if (!inven_abstract::init_list()) return false;
    first_grid()->on_action = {this, &pet_equipment::request_sell_all};
    return true;
}

bool pet_equipment::init_cube_list() {
    if (cube_grid_) return false;
    cube_grid_ = add_grid<pet_inventory::inven::equipment::cube_list::list>(
        grid_options{.action_caption = lang_text(lang_enum::SELL_ALL), .has_grade_label = false});
    cube_grid_->on_action = {this, &pet_equipment::request_sell_all};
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
    const bool is_cube = in_type == TAB_CUBE;
    first_grid()->set_visible(!is_cube);
    cube_grid_->set_visible(is_cube);
    make_list_using_info(in_type, false);
}

bool pet_equipment::add_event() {
    if (!inven_abstract::add_event()) return false;
    // A pet wears rings only.
    listen(game_manager::getInstance(), game_enum::EVENT_EQUIPMENT_SELL_ALL_CONFIRM, this,
           [] { logic::equipment::equipment_manager::getInstance().sell_all_confirm(equipment_enum::TYPE_ACCESSORY); });
    // A cube's lock redraws its cell even while the rings show.
    listen(cube_manager::getInstance(), cube_manager::EVENT_REFRESH_ITEM, this, [this](int in_inventory_index) {
        if (cube_grid_) cube_grid_->list_refresh_using_inventory_index(in_inventory_index);
    });
    listen(game_manager::getInstance(), game_enum::EVENT_CUBE_SELL_ALL_CONFIRM, this,
           [] { cube_manager::getInstance().sell_all_confirm(); });
    return true;
}

grid_listing pet_equipment::listing(int in_type) const {
    return in_type == TAB_CUBE ? list_cubes(wearer_.unit_index)
                               : inventory::inven::list_bag_pieces(equipment_enum::TYPE_ACCESSORY);
}

void pet_equipment::on_select(stat_obj_info* in_item) {
    if (!lists_cubes()) return inventory::inven::touch_bag_piece(*in_item);
    cube_manager::getInstance().dispatch_touch(in_item->inventory_index(), equipment_enum::EQUIP_STATE_INVENTORY);
}

void pet_equipment::request_sell_all() {
    if (!lists_cubes()) return inventory::inven::request_bag_sell_all();
    // The cubes' button clicks before it asks.
    play_click();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CUBE_SELL_ALL_CONFIRM);
}

} // namespace packbound::contents::character_manage
