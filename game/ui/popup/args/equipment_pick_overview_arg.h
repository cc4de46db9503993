#pragma once

namespace packbound {

/// The pick whose possible pieces are listed.
struct equipment_pick_overview_arg {
    int type = -1;
    int grade_type = -1;
    /// Also tells of the grades that a run of picks guarantees.
    bool is_pick_premium = false;
};

} // namespace packbound
