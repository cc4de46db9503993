#pragma once

namespace packbound {

/// The cube pick whose possible cubes are listed: a cube grade, from which every better grade is listed too.
struct cube_pick_overview_arg {
    int grade_type = -1;
};

} // namespace packbound
