#pragma once

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/obj/unit/data/unit_bullet_info.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::obj {

/// Two stat entries are alike when they name the same stat with the same value.
inline bool operator==(const stat_data& in_left, const stat_data& in_right) {
    return in_left.index() == in_right.index() && in_left.value() == in_right.value();
}

/// Two bullets are alike when they fly the same kind from the same point.
inline bool operator==(const unit_bullet_info& in_left, const unit_bullet_info& in_right) {
    return in_left.bullet_type == in_right.bullet_type && in_left.attack_pos_x() == in_right.attack_pos_x() &&
           in_left.attack_pos_y() == in_right.attack_pos_y();
}

} // namespace packbound::obj

namespace packbound::logic::ability::data {

/// Two abilities are alike when all five of their values are.
inline bool operator==(const ability_stat_data& in_left, const ability_stat_data& in_right) {
    return in_left.index() == in_right.index() && in_left.ratio() == in_right.ratio() &&
           in_left.probability() == in_right.probability() && in_left.cooltime() == in_right.cooltime() &&
           in_left.duration() == in_right.duration();
}

} // namespace packbound::logic::ability::data

namespace packbound::logic::equipment::data {

/// Two stat ranges are alike when they name the same stat with the same ends.
inline bool operator==(const equipment_stat_minmax_data& in_left, const equipment_stat_minmax_data& in_right) {
    return in_left.index() == in_right.index() && in_left.value_min() == in_right.value_min() &&
           in_left.value_max() == in_right.value_max();
}

} // namespace packbound::logic::equipment::data
