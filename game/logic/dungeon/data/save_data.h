#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"

namespace packbound::logic::dungeon::data {

using save_data = common_lib::save_data::manager_save_data<"dungeon_entry_data", dungeon_entry_credit>;

} // namespace packbound::logic::dungeon::data
