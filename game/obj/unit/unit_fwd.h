#pragma once

#include <optional>
#include <vector>

#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/skill/data/skill_effect_data.h"
#include "game/logic/skill/skill_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::skill::data {
class skill_data;
}

/// The names that all combat code shares.
namespace packbound::obj {

using ability_enum = logic::ability::ability_enum;
using skill_enum = logic::skill::skill_enum;
using logic::ability::data::ability_stat_data;
using logic::skill::data::skill_data;
using logic::skill::data::skill_effect_data;

class game_obj_list_abstract;
namespace hero {
class hero;
}
namespace monster {
class monster;
}
class monster_list;
namespace pet {
class pet;
}
class pet_list;
namespace unit {
class unit;
}

/// Fighters as they are passed around within one turn.
using unit_vec = std::vector<unit::unit*>;

/// The values that a caster fixes for a skill; without them they are worked out when the skill lands.
using optional_effect = std::optional<skill_effect_data>;

} // namespace packbound::obj
