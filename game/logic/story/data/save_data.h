#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/story/story_data_manager.h"

namespace packbound::logic::story::data {

using save_data = common_lib::save_data::manager_save_data<"story_data", story_data_manager>;

} // namespace packbound::logic::story::data
