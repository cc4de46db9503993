#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/tutorial/logic/tutorial_data_manager.h"

namespace packbound::tutorial::logic::data {

using save_data = common_lib::save_data::manager_save_data<"tutorial_data", tutorial_data_manager>;

} // namespace packbound::tutorial::logic::data
