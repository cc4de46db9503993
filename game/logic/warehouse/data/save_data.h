/*
 * Defines the warehouse's saved stores for weapons, shields, accessories and armor, all built on
 * one manager template.
 */
#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/warehouse/warehouse_info_manager.h"

namespace packbound::logic::warehouse::data {

// Each alias pairs a store name with its equipment type at compile time, so the stores are
// distinct types and cannot be mixed up.
template <common_lib::save_data::store_name Name, unsigned Type>
using save_data = common_lib::save_data::manager_save_data<Name, warehouse_info_manager, Type>;

using save_data_weapon = save_data<"warehouse_weapon_data", equipment::equipment_enum::TYPE_WEAPON>;
using save_data_shield = save_data<"warehouse_shield_data", equipment::equipment_enum::TYPE_SHIELD>;
using save_data_acc = save_data<"warehouse_acc_data", equipment::equipment_enum::TYPE_ACCESSORY>;
using save_data_armor = save_data<"warehouse_armor_data", equipment::equipment_enum::TYPE_ARMOR>;

} // namespace packbound::logic::warehouse::data
