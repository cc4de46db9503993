#pragma once

#include "game/obj/monster/ui/monster.h"

// The skills of the enemies of the hero's build.
namespace packbound::obj {

/// Gives a stat the skill that the skill table has under that index, with the enemy heroes' fallbacks for a
/// cooltime, chance or ratio the row leaves out; answers the row, or null when there is none and nothing changed.
const skill_data* learn_skill(unit_stat& io_stat, int in_skill_index);

} // namespace packbound::obj
