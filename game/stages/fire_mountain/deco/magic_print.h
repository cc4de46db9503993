#pragma once

#include "game/stages/boss_dungeon/deco/magic_print.h"

namespace packbound::stages::fire_mountain::deco {

/// Like the boss dungeon's magic print in every respect.
class magic_print : public boss_dungeon::deco::act_magic_print {};

} // namespace packbound::stages::fire_mountain::deco
