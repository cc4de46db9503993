#pragma once

#include <string>

#include "game/obj/reward/logic/reward_data.h"

namespace packbound::obj {

// What a reward is called. Each answers the empty text for a kind without a name and for a row that the tables lack.
std::string str_reward(int in_type, int in_index, double in_value);
inline std::string str_reward(const reward_data& in_reward) {
    return str_reward(in_reward.type(), in_reward.index(), in_reward.value());
}
/// The design's name, with "(51)" for the grades that are worn from that level on.
std::string str_reward_equipment(int in_equipment_index);
std::string str_reward_cube_card(int in_kind);

} // namespace packbound::obj
