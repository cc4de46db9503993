#pragma once

#include "game/stages/game/deco/magic_print.h"

namespace packbound::stages::boss_dungeon {

namespace deco {
/// The magic print of the ten-act modes, which each mode's own is: placed, then loaded, and hidden by its layer;
/// nothing of these modes shows it.
class act_magic_print : public stages::magic_print_of<true> {};

/// The boss dungeon's magic print.
class magic_print : public act_magic_print {};
} // namespace deco

} // namespace packbound::stages::boss_dungeon
