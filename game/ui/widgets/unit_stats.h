#pragma once

#include "game/ui/kit.h"

#include <array>

namespace packbound {

namespace obj {
struct unit_base_stat;
}

/// Writes the six fighting stats of a kind of unit at a level into the box, in one or two columns: attack, defence,
/// hit points, attack speed, critical ratio and range, in that order.
std::array<engine::text_field*, 6> add_unit_stats(engine::container* in_parent, const engine::rect& in_box,
                                                  const obj::unit_base_stat& in_base, int in_level, int in_unit_type,
                                                  int in_columns, const theme::text_style& in_style);

} // namespace packbound
