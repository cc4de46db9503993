#pragma once

#include "game/obj/unit/data/unit_index_lv_data.h"
#include <vector>

namespace packbound {

/// The monsters to list, in this order.
struct monster_detail_arg {
    std::vector<obj::unit_index_lv_data> monster_vec;
};

} // namespace packbound
