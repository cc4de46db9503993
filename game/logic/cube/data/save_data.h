#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"

namespace packbound::logic::cube::data {

using save_data = common_lib::save_data::manager_save_data<"cube_data", info::cube_info_manager>;
using save_data_card = common_lib::save_data::manager_save_data<"cube_card_data", cube_card::cube_card_info_manager>;

} // namespace packbound::logic::cube::data
