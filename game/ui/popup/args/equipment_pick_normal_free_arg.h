#pragma once

namespace packbound {

/// It takes nothing.
struct equipment_pick_normal_free_arg {};

} // namespace packbound
