#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::obj {

/// The item counts and the dolls' seconds.
using item_save_data = common_lib::save_data::manager_save_data<"item_data", item_manager>;

} // namespace packbound::obj
