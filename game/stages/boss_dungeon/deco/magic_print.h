#pragma once

#include "game/stages/game/deco/magic_print.h"

namespace packbound::stages::boss_dungeon {

namespace deco {
/// The boss dungeon's magic print: made hidden, and nothing of the mode shows it.
class magic_print : public stages::magic_print {};
} // namespace deco

} // namespace packbound::stages::boss_dungeon
