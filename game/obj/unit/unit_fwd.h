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

namespace ability_enum = logic::ability::ability_enum;
namespace skill_enum = logic::skill::skill_enum;
using logic::ability::data::ability_stat_data;
using logic::skill::data::skill_data;
using logic::skill::data::skill_effect_data;

class game_obj_list_abstract;
class hero;
class monster;
class monster_list;
class pet;
class pet_list;
class unit;

/// Fighters as they are passed around within one turn.
using unit_vec = std::vector<unit*>;

/// The values that a caster fixes for a skill; without them they are worked out when the skill lands.
using optional_effect = std::optional<skill_effect_data>;

/// One hit on a fighter.
struct hit {
    /// Null for explosions, reflections and damage over time, which set off none of the attacker's abilities.
    unit* from = nullptr;
    int damage = 0;
    int damage_type = unit_enum::DAMAGE_TYPE_NORMAL;
    double damage_add_ratio = 0;
    /// -1 for an ordinary attack.
    int skill_index = -1;
    /// The status whose tick this is, or -1.
    int dps_buff_type = -1;
    bool is_enable_reflect = false;
};

} // namespace packbound::obj
