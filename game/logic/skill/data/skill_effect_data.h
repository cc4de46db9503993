#pragma once

namespace packbound::logic::skill::data {

/// One application of a skill's effect, as casts, bullets and abilities hand it to a fighter.
struct skill_effect_data {
    /// The skill whose effect this is; -1 when it belongs to none.
    int index = -1;
    double duration = 0;
    double ratio = 0;
    double probability = 0;
    int buff_index = -1;
    /// Damage per second of a damage-over-time status.
    double dps = 0;
    /// Below 1 the damage is rolled from the caster's attack.
    int damage = 0;
};

} // namespace packbound::logic::skill::data
