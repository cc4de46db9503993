#pragma once

#include <vector>

#include "game/logic/equipment/info/equipment_info.h"

namespace packbound {

/// The pieces that a ten-pick gave, in the order drawn.
struct equipment_pick_normal_free_multi_result_arg {
    unsigned type = 0;
    std::vector<engine::ref<logic::equipment::info::equipment_info>> info_vec;
};

} // namespace packbound
