#pragma once

#include "game/obj/unit/stat/stat_data.h"

namespace packbound::obj {

/// Two stat entries are alike when they name the same stat with the same value.
inline bool operator==(const stat_data& in_left, const stat_data& in_right) {
    return in_left.index() == in_right.index() && in_left.value() == in_right.value();
}

} // namespace packbound::obj
