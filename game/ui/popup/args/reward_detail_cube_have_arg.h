#pragma once

#include "game/logic/cube/info/cube_info.h"

namespace packbound {

/// A cube. The pick grade type names the pick that gave it, or is -1.
struct reward_detail_cube_have_arg {
    int cube_index = -1;
    engine::ref<logic::cube::info::cube_info> cube_info = {};
    bool need_ani = false;
    int pick_grade_type = -1;
};

} // namespace packbound
