#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"

namespace packbound::logic::boss_dungeon::data {

using save_data = common_lib::save_data::manager_save_data<"boss_dungeon_data", boss_dungeon_manager>;

} // namespace packbound::logic::boss_dungeon::data
