#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::obj::item::logic::data {

/// The item counts and the dolls' seconds.
using save_data = common_lib::save_data::manager_save_data<"item_data", item_manager>;

} // namespace packbound::obj::item::logic::data

namespace packbound::obj {
using item_save_data = item::logic::data::save_data;
} // namespace packbound::obj
