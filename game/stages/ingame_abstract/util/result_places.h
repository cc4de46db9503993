#pragma once

#include "engine/tween/easing.h"
#include "game/logic/util/position.h"
#include "game/stages/ingame_abstract/battle_parts.h"

#include <vector>

/// Where the team stands behind a result popup: in one file, the hero in the middle of the screen.
namespace packbound::stages::result_places {

position get_hero_base_pos(const obj::hero::hero& in_hero);
/// `in_slot` is the pet's place in the pet list.
position get_pet_base_pos(position in_hero_pos, int in_slot);

/// Raises the hero if it fell, takes gauges and buffs off everyone, and walks them there within the given seconds.
void line_up(stage_ingame_abstract* in_stage, double in_duration_min, double in_duration_max);
/// Brings the fallen pets back for the result; false without a pet list. `in_rise` eases their rise.
bool revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                 engine::easing in_rise = engine::easing::quad_out);
/// Calms every pet, and walks the given ones in from below the screen; false without hero or pet list. The campaign's
/// pets rise with the tweens' usual easing, the bridge's at an even pace.
bool refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                         const std::vector<int>& in_revived_indexes, engine::easing in_rise = engine::easing::quad_out);

} // namespace packbound::stages::result_places
