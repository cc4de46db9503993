#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"

namespace packbound::logic::infinite_bridge::data {

using save_data = common_lib::save_data::manager_save_data<"infinite_bridge_data", infinite_bridge_info_manager>;

} // namespace packbound::logic::infinite_bridge::data
