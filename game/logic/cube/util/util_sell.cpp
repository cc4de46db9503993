/*
 * Gives the selling code, which works on the general stat_obj_info, its cube side: finding,
 * unequipping, removing, saving and reporting. The calls go on to the inventory, cube_manager or
 * the server's hook, and no state is kept here. Only sell_all_confirm makes a choice of its own,
 * namely which cubes a bulk sale offers.
 */
#include "game/logic/cube/util/util_sell.h"

#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::cube::util {

using info::cube_info;

namespace {
info::cube_info_manager& inventory() { return info::cube_info_manager::getInstance(); }
} // namespace

bool util_sell::sell_all_confirm() {
    // Refs keep each listed cube alive even if the inventory drops it in the meantime.
    std::vector<engine::ref<stat_obj::stat_obj_info>> cubes;
    for (cube_info* owned : inventory().item_vec()) {
        // Only cubes that qualify count towards the limit. With a limit of 3 and the cubes locked,
        // A, B, worn, C, D, the offer is A, B and C.
        if (std::ssize(cubes) == equipment::equipment_enum::SELL_COUNT_MAX) break;
        if (!owned->is_lock() && !cube_manager::getInstance().is_equipped_using_info(owned)) cubes.emplace_back(owned);
    }
    return confirm_sell_all(cube_manager::getInstance(), cubes, []() -> sell_all_texts {
        return {lang_text(lang_enum::TXT_CUBE_SELL_CONFIRM), lang_text(lang_enum::TXT_CUBE_SELL_ALL)};
    });
}

stat_obj::stat_obj_info* util_sell::find_owned(int in_inventory_index) const {
    return inventory().get_item_using_inventory_index(in_inventory_index);
}

bool util_sell::has_table_row(const stat_obj::stat_obj_info& in_item) const {
    // The cast is unchecked, so only cubes may be passed in; find_owned and sell_all_confirm
    // supply nothing else.
    return static_cast<const cube_info&>(in_item).data() != nullptr;
}

void util_sell::unequip_owned(const stat_obj::stat_obj_info& in_item) {
    cube_manager::getInstance().unequip_all(in_item.inventory_index());
}

bool util_sell::remove_owned(int in_inventory_index, bool in_save) {
    // When in_save is false the removal stays unsaved until save_inventory is called.
    return inventory().remove_item(in_inventory_index, in_save);
}

void util_sell::save_inventory() { inventory().save(); }

void util_sell::report_sell(int in_inventory_index) { cube_connect_manager::getInstance().sell(in_inventory_index); }

void util_sell::report_sell_all(int in_gold, const std::string& in_indexes) {
    cube_connect_manager::getInstance().sell_all(in_gold, in_indexes);
}

std::string util_sell::str_sold(const stat_obj::stat_obj_info& in_item, const std::string& in_gold) const {
    // The name is looked up by the table index, unlike the reports above, which take inventory
    // indices.
    return lang_text(lang_enum::TXT_SELL_OK, cube_manager::getInstance().str_name(in_item.obj_index(), true), in_gold);
}

void util_sell::dispatch_sell() { cube_manager::getInstance().dispatch_sell(); }

} // namespace packbound::logic::cube::util
