#pragma once

#include "engine/vexel/geometry.h"
#include "game/obj/unit/unit_fwd.h"

/// The field objects that summoner pets and their enemy twins call to their own side. The twins hold none of the
/// abilities that add to a summons. Outside a battle nothing is made.
namespace packbound::obj::util_summon {

/// Adds a tower to the right and one to the left, up to the limit.
void build_towers(const unit::unit& in_summoner);
// Each of these replaces those that stand.
void raise_archers(const unit::unit& in_summoner);
void call_ghosts(const unit::unit& in_summoner);
/// False outside a battle, where nothing is thrown.
bool throw_red_slimes(const unit::unit& in_summoner, engine::point in_hand);

/// A slime or red slime of that fighter's side is alive.
bool has_living_slime(const unit::unit& in_summoner);
/// False while the last one lives.
bool throw_slime(const unit::unit& in_summoner, engine::point in_hand);

} // namespace packbound::obj::util_summon
