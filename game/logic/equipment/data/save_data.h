/*
 * Divides the equipment save into separately named blocks. The four blocks for pieces share
 * equipment_info_manager and differ in the equipment type passed along with it, while the fixed
 * grades have a manager and a block of their own. The names identify the blocks, so two blocks
 * must not share one.
 */
#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"

namespace packbound::logic::equipment::data {

using common_lib::save_data::manager_save_data;

using save_data_weapon =
    manager_save_data<"equipment_weapon_data", info::equipment_info_manager, equipment_enum::TYPE_WEAPON>;
using save_data_shield =
    manager_save_data<"equipment_shield_data", info::equipment_info_manager, equipment_enum::TYPE_SHIELD>;
using save_data_acc =
    manager_save_data<"equipment_acc_data", info::equipment_info_manager, equipment_enum::TYPE_ACCESSORY>;
using save_data_armor =
    manager_save_data<"equipment_armor_data", info::equipment_info_manager, equipment_enum::TYPE_ARMOR>;
using save_data_fix_grade = manager_save_data<"equipment_fix_data", equipment_fix_grade_info_manager>;

/// Keeps the tabs' "new" marks and the pick cards.
class save_data_etc : public common_lib::save_data::save_data_abstract, public engine::singleton<save_data_etc> {
public:
    save_data_etc() : save_data_abstract("equipment_etc_data") {}

    // Written by hand because this block spans two managers, whereas manager_save_data takes a
    // single one.
    bool set_info(const engine::json& in_info) override;
    engine::json make_info_obj() override;
};

} // namespace packbound::logic::equipment::data
