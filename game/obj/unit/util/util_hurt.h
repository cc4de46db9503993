#pragma once

#include "engine/runtime/singleton.h"
#include "game/obj/unit/unit_fwd.h"

namespace packbound::obj {

/// The damage rules. It holds nothing; its rules are reached through its one instance.
class util_hurt : public engine::singleton<util_hurt> {
public:
    /// True when the hit misses; never without a target.
    bool is_dodge(const unit::unit* in_target, int in_damage_type) const;

    /// What a hit takes off the target's hit points: 0 without a target or for a hit of no damage, else at least 1.
    /// The attacker may be null.
    int calc_damage(const unit::unit* in_target, int in_damage, int in_damage_type, double in_damage_add_ratio,
                    const unit::unit* in_from) const;

    /// The attack, give or take 5 %.
    int calc_random_damage(int in_attack) const;
};

} // namespace packbound::obj
