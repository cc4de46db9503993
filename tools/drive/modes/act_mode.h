#pragma once

#include <memory>

#include "game/stages/boss_dungeon/act_mode.h"
#include "tools/drive/side_mode.h"

namespace packbound::drive {

/// Plays the boss dungeon or the fire mountain by that mode's rules.
std::unique_ptr<side_mode> make_act_mode(const stages::boss_dungeon::act_mode& in_mode);

} // namespace packbound::drive
