#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/rebirth_piece_use/rebirth_piece_use_info_manager.h"

namespace packbound::logic::rebirth_piece_use::data {

using save_data = common_lib::save_data::manager_save_data<"rebirth_piece_use_data", rebirth_piece_use_info_manager>;

} // namespace packbound::logic::rebirth_piece_use::data
