#pragma once

#include "engine/runtime/json.h"

namespace packbound::logic::ability::data {

/// One concrete ability as an item or a unit carries it. -1 stands for a value that is not given.
class ability_stat_data {
public:
    ability_stat_data(int in_index, double in_ratio, double in_probability, double in_cooltime, double in_duration)
        : index_(in_index), ratio_(in_ratio), probability_(in_probability), cooltime_(in_cooltime),
          duration_(in_duration) {}

    engine::json save() const;
    /// False for null. A missing number reads as 0.
    bool load(const engine::json& in_data);
    /// Rolls the probability. With `in_check_ratio`, an `in_ratio` above the ability's own fails without a roll.
    bool is_enable_use(double in_ratio, bool in_check_ratio) const;

    int index() const { return index_; }
    double ratio() const { return ratio_; }
    double probability() const { return probability_; }
    /// A unit's ability set adds the chances of two records of one id into one.
    void probability(double in_probability) { probability_ = in_probability; }
    double cooltime() const { return cooltime_; }
    double duration() const { return duration_; }

private:
    int index_;
    double ratio_;
    double probability_;
    double cooltime_;
    double duration_;
};

/// Tables mark an empty option by a negative index, or by a ratio or probability of 0 or less.
inline bool is_option_given(const ability_stat_data& in_option) {
    return in_option.index() >= 0 && in_option.ratio() > 0 && in_option.probability() > 0;
}

/// The range within which a cube rolls one ability.
class ability_stat_minmax_data {
public:
    ability_stat_minmax_data(int in_index, double in_ratio_min, double in_ratio_max, double in_probability_min,
                             double in_probability_max, double in_cooltime_min, double in_cooltime_max,
                             double in_duration_min, double in_duration_max)
        : index_(in_index), ratio_min_(in_ratio_min), ratio_max_(in_ratio_max), probability_min_(in_probability_min),
          probability_max_(in_probability_max), cooltime_min_(in_cooltime_min), cooltime_max_(in_cooltime_max),
          duration_min_(in_duration_min), duration_max_(in_duration_max) {}

    int index() const { return index_; }
    double ratio_min() const { return ratio_min_; }
    double ratio_max() const { return ratio_max_; }
    double probability_min() const { return probability_min_; }
    double probability_max() const { return probability_max_; }
    double cooltime_min() const { return cooltime_min_; }
    double cooltime_max() const { return cooltime_max_; }
    double duration_min() const { return duration_min_; }
    double duration_max() const { return duration_max_; }

private:
    int index_;
    double ratio_min_;
    double ratio_max_;
    double probability_min_;
    double probability_max_;
    double cooltime_min_;
    double cooltime_max_;
    double duration_min_;
    double duration_max_;
};

} // namespace packbound::logic::ability::data
