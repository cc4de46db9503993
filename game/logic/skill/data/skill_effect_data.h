#pragma once

namespace packbound::logic::skill::data {

/// One application of a skill's effect, as casts, bullets and abilities hand it to a fighter. Only its chance may
/// change after it is made.
class skill_effect_data {
public:
    constexpr skill_effect_data(int in_index, double in_duration, double in_ratio, double in_probability,
                                int in_buff_index, double in_dps, int in_damage = 0)
        : index_(in_index), duration_(in_duration), ratio_(in_ratio), probability_(in_probability),
          buff_index_(in_buff_index), dps_(in_dps), damage_(in_damage) {}

    /// The skill whose effect this is; -1 when it belongs to none.
    constexpr int index() const { return index_; }
    constexpr double duration() const { return duration_; }
    constexpr double ratio() const { return ratio_; }
    constexpr double probability() const { return probability_; }
    constexpr int buff_index() const { return buff_index_; }
    /// Damage per second of a damage-over-time status.
    constexpr double dps() const { return dps_; }
    /// Below 1 the damage is rolled from the caster's attack.
    constexpr int damage() const { return damage_; }

    void probability(double in_probability) { probability_ = in_probability; }

private:
    int index_ = -1;
    double duration_ = 0;
    double ratio_ = 0;
    double probability_ = 0;
    int buff_index_ = -1;
    double dps_ = 0;
    int damage_ = 0;
};

} // namespace packbound::logic::skill::data
