#include "game/contents/character_manage/pet_inventory/cube_list.h"

#include "game/logic/cube/cube_manager.h"

namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list {

bool list::equip(const stat_obj_info* in_item) const {
    if (!in_item) return false;
    return logic::cube::cube_manager::getInstance().set_equip(unit_index(), in_item->inventory_index(), true, true);
}

} // namespace packbound::contents::character_manage::pet_inventory::inven::equipment::cube_list
