#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/ingredient/ingredient_info_manager.h"

namespace packbound::logic::ingredient::data {

using save_data = common_lib::save_data::manager_save_data<"ingredient_data", ingredient_info_manager>;

} // namespace packbound::logic::ingredient::data
