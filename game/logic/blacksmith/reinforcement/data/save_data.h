#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"

namespace packbound::logic::blacksmith::reinforcement::data {

using save_data = common_lib::save_data::manager_save_data<"reinforcement_data", reinforcement_info_manager>;

} // namespace packbound::logic::blacksmith::reinforcement::data
