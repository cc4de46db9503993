#pragma once

namespace packbound {

/// The bridge floor whose keeper is shown.
struct rebirth_keeper_detail_arg {
    int floor = -1;
};

} // namespace packbound
