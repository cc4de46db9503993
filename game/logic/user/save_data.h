#pragma once

#include "game/common_lib/save_data/manager_save_data.h"
#include "game/logic/user/user_data.h"

namespace packbound::logic::user {

using save_data = common_lib::save_data::manager_save_data<"user_data", user_data>;

} // namespace packbound::logic::user
