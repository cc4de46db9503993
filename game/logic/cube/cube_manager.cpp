#include "game/logic/cube/cube_manager.h"

#include <algorithm>
#include <tuple>

#include "game/logic/cube/cube_connect_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/cube/util/util_stat.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/ui/popup/args/cube_pick_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::cube {

using info::cube_info;

namespace {

info::cube_info_manager& inventory() { return info::cube_info_manager::getInstance(); }

} // namespace

bool cube_manager::take(const cube_info* in_info) { return inventory().add_item(in_info, -1, 0, true, true) >= 0; }

bool cube_manager::sell_all_confirm() {
    std::vector<engine::ref<stat_obj::stat_obj_info>> cubes;
    for (cube_info* owned : inventory().item_vec()) {
        if (std::ssize(cubes) == equipment::equipment_enum::SELL_COUNT_MAX) break;
        if (!owned->is_lock() && !is_equipped_using_info(owned)) cubes.emplace_back(owned);
    }
    return confirm_sell_all(cubes,
                            {lang_text(lang_enum::TXT_CUBE_SELL_CONFIRM), lang_text(lang_enum::TXT_CUBE_SELL_ALL)});
}

stat_obj::stat_obj_info* cube_manager::find_owned(int in_inventory_index) const {
    return inventory().get_item_using_inventory_index(in_inventory_index);
}

void cube_manager::unequip_owned(const stat_obj::stat_obj_info& in_item) { unequip_all(in_item.inventory_index()); }

bool cube_manager::remove_owned(int in_inventory_index, bool in_save) {
    return inventory().remove_item(in_inventory_index, in_save);
}

void cube_manager::save_inventory() { inventory().save(); }

void cube_manager::report_sell(int in_inventory_index) { cube_connect_manager::getInstance().sell(in_inventory_index); }

void cube_manager::report_sell_all(int in_gold, const std::string& in_indexes) {
    cube_connect_manager::getInstance().sell_all(in_gold, in_indexes);
}

std::string cube_manager::str_sold(const stat_obj::stat_obj_info& in_item, const std::string& in_gold) const {
    return lang_text(lang_enum::TXT_SELL_OK, str_name(in_item.obj_index(), true), in_gold);
}

bool cube_manager::show_pick_confirm_popup(int in_grade_type, engine::callback<> in_callback) {
    if (!in_callback) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_PICK_CONFIRM, {in_grade_type, std::move(in_callback)});
    return true;
}

int cube_manager::get_cube_index_using_inventory_index(int in_inventory_index) const {
    const stat_obj::stat_obj_info* owned = find_owned(in_inventory_index);
    return owned ? owned->obj_index() : -1;
}

std::optional<std::vector<obj::stat_data>> cube_manager::stat_make(const data::cube_data* in_data) const {
    return in_data ? util::util_stat::stat_make(*in_data) : std::nullopt;
}

std::vector<ability::data::ability_stat_data> cube_manager::ability_make(const data::cube_data* in_data) const {
    return in_data ? util::util_stat::ability_make(*in_data) : std::vector<ability::data::ability_stat_data>{};
}

const data::cube_pet_data* cube_manager::get_cube_pet_data(int in_pet_index) const {
    return info_.get_data_using_pet_index(in_pet_index);
}

bool cube_manager::sort_inventory(const cube_info* in_left, const cube_info* in_right) {
    const auto rank = [](const cube_info& in_cube) {
        return std::tuple(in_cube.is_lock(), in_cube.grade(), in_cube.lv(), in_cube.cube_index(),
                          -in_cube.inventory_index());
    };
    return rank(*in_left) > rank(*in_right);
}

std::string cube_manager::str_name(int in_cube_index, bool in_with_level) const {
    return str_name_using_data(data::local_data::getInstance().get_data_using_index(in_cube_index), in_with_level);
}

std::string cube_manager::str_name_using_data(const data::cube_data* in_data, bool in_with_level) const {
    const obj::pet_data* pet =
        in_data ? obj::pet_table::getInstance().get_data_using_index(in_data->unit_index) : nullptr;
    if (!pet) return {};
    int text = lang_enum::TXT_CUBE_NORMAL;
    if (in_data->grade == cube_enum::GRADE_NORMAL_51 && in_with_level) text = lang_enum::TXT_CUBE_NORMAL_51;
    if (in_data->grade == cube_enum::GRADE_A_51)
        text = in_with_level ? lang_enum::TXT_CUBE_A_51 : lang_enum::TXT_CUBE_A;
    return lang_text(text, pet->name());
}

} // namespace packbound::logic::cube
