#pragma once

#include <optional>
#include <vector>

#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/data/cube_data.h"

namespace packbound::logic::cube::util {

/// Random draws of a new cube, whose kinds are named by cube_enum::GRADE_*. They answer enums::BUY_OK or one of
/// enums::BUY_FAIL_REASON_*; the facade has checked the login and the bag's room. A pick that cannot give a cube costs
/// nothing.
class util_pick {
public:
    int pick_paid(int in_grade_type);
    /// A pick for one card of that kind, or for nothing.
    int pick_free(int in_grade_type, bool in_use_card);

    /// The shop goods that price a paid pick, or -1.
    static int get_pick_cost_index(int in_grade_type);
    /// Every row of that grade, in table order; none when no row has it.
    std::optional<std::vector<const data::cube_data*>> get_pick_enable_vec(int in_grade) const;
};

} // namespace packbound::logic::cube::util
