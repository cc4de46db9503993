#pragma once

#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// The damage rules. It holds nothing; its rules are reached through the class or its one instance.
class util_hurt : public engine::singleton<util_hurt> {
public:
    /// True when the hit misses; never without a target.
    static bool is_dodge(const unit::unit* in_target, int in_damage_type);

    /// What a hit takes off the target's hit points: 0 without a target or for a hit of no damage, else at least 1.
    /// The attacker may be null.
    static int calc_damage(const unit::unit* in_target, int in_damage, int in_damage_type, double in_damage_add_ratio,
                           const unit::unit* in_from);

    /// The attack, give or take 5 %.
    static int calc_random_damage(int in_attack);
};

} // namespace packbound::obj
