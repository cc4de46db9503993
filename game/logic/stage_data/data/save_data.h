#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"

namespace packbound::logic::stage_data::data {

using common_lib::save_data::manager_save_data;

using save_data_etc = manager_save_data<"stage_data_etc", stage_data_manager>;
using save_data_normal =
    manager_save_data<"stage_data_normal", info::stage_data_info_manager, stage_data_enum::LEVEL_NORMAL>;
using save_data_hard = manager_save_data<"stage_data_hard", info::stage_data_info_manager, stage_data_enum::LEVEL_HARD>;
using save_data_very_hard =
    manager_save_data<"stage_data_very_hard", info::stage_data_info_manager, stage_data_enum::LEVEL_VERY_HARD>;
using save_data_blood =
    manager_save_data<"stage_data_blood", info::stage_data_info_manager, stage_data_enum::LEVEL_BLOOD>;

} // namespace packbound::logic::stage_data::data
