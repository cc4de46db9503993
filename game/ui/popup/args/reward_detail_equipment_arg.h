#pragma once

#include "game/logic/equipment/equipment_enum.h"

#include "game/logic/equipment/info/equipment_info.h"

namespace packbound {

/// A piece of equipment. The pick types name the pick that gave it, or are -1.
struct reward_detail_equipment_arg {
    int equipment_index = -1;
    engine::ref<logic::equipment::info::equipment_info> equipment_info = {};
    bool need_ani = false;
    bool is_take = false;
    bool is_enable_equip = false;
    unsigned pick_grade_type = logic::equipment::equipment_kind::NONE;
    unsigned pick_equipment_type = logic::equipment::equipment_kind::NONE;
};

} // namespace packbound
