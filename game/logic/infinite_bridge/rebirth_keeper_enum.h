#pragma once

#include <string>

namespace packbound::logic::infinite_bridge::rebirth_keeper_enum {

/// The keeper is named after the equipment row of its armour (-1 for none).
std::string get_name(int in_armor_index);

} // namespace packbound::logic::infinite_bridge::rebirth_keeper_enum
