#pragma once

#include "game/obj/unit/model/unit_model.h"

// The figures of the monsters whose animations do not follow the usual sequences.
namespace packbound::obj {

/// Two hits to a swing.
std::span<const ani_step> double_attack_steps();

} // namespace packbound::obj
