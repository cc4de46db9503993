#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/card/info/card_info_manager.h"

namespace packbound::logic::card::data {

/// The owned cards.
using save_data = common_lib::save_data::manager_save_data<"card_data", info::card_info_manager>;

} // namespace packbound::logic::card::data
