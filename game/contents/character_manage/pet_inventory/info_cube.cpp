#include "game/contents/character_manage/pet_inventory/info_cube.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/obj/reward/logic/reward_manager.h"

namespace packbound::contents::character_manage::pet_inventory::info {

using logic::cube::cube_manager;

void info_cube::init() {
    info_item::init();
    icon_->cube_symbol_pos = engine::point{76, -21};
}

bool info_cube::set_info(int in_inventory_index, unsigned in_equip_state, int in_pet_index) {
    cube_info* const in_cube =
        logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
    if (!in_cube || !in_cube->data()) return false;
    keep_item(in_cube, in_equip_state);
    pet_index_ = in_pet_index;
    show_kept();
    txt_name_->set_text(cube_manager::getInstance().str_name_using_data(in_cube->data(), true));
    stat_->interval_y(place_lines(in_cube->total_stat_size(), false));
    lines()->set_info_using_cube(in_cube, in_pet_index, in_inventory_index);
    return true;
}

void info_cube::set_equip(int in_inventory_index) {
    cube_manager::getInstance().set_equip(pet_index_, in_inventory_index, true, true);
}

std::string info_cube::sell_question(const std::string& in_price) const {
    return lang_text(lang_enum::CUBE_SELL_CONFIRM, in_price,
                     cube_manager::getInstance().str_name_using_data(static_cast<cube_info*>(item())->data(), false));
}

void info_cube::sell(const stat_obj_info& in_item) {
    const int index = in_item.inventory_index();
    if (logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(index) == &in_item)
        cube_manager::getInstance().sell(index, true, true, true, true, true);
}

stat_obj_info* info_cube::bag_item(int in_inventory_index) const {
    return logic::cube::info::cube_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
}

void info_cube::show_detail() {
    auto* const shown = static_cast<cube_info*>(item());
    obj::reward_manager::getInstance().show_detail_popup_cube(shown->cube_index(), shown, false, -1);
}

} // namespace packbound::contents::character_manage::pet_inventory::info
