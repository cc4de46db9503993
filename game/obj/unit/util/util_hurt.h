#pragma once

#include "game/obj/unit/unit_fwd.h"

/// The damage rules.
namespace packbound::obj::util_hurt {

bool is_dodge(const unit& in_target, int in_damage_type);

/// What a hit takes off the target's hit points: 0 for a hit of no damage, else at least 1.
int calc_damage(const unit& in_target, const hit& in_hit);

/// The attack, give or take 5 %.
int calc_random_damage(int in_attack);

} // namespace packbound::obj::util_hurt
