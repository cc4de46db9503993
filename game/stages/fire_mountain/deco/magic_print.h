#pragma once

#include "game/stages/game/deco/magic_print.h"

namespace packbound::stages::fire_mountain::deco {

/// Like the boss dungeon's magic print in every respect.
class magic_print : public stages::magic_print {};

} // namespace packbound::stages::fire_mountain::deco
