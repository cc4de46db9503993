#pragma once

#include "game/logic/equipment/equipment_enum.h"

namespace packbound {

/// The pick whose possible pieces are listed.
struct equipment_pick_overview_arg {
    unsigned type = logic::equipment::equipment_kind::NONE;
    unsigned grade_type = logic::equipment::equipment_kind::NONE;
    /// Also tells of the grades that a run of picks guarantees.
    bool is_pick_premium = false;
};

} // namespace packbound
