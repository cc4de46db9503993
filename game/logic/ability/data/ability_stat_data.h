#pragma once

#include "engine/runtime/json.h"

namespace packbound::logic::ability::data {

/// One concrete ability as an item or a unit carries it. -1 stands for a value that is not given.
struct ability_stat_data {
    int index = -1;
    double ratio = -1;
    double probability = -1;
    double cooltime = -1;
    double duration = -1;

    /// Tables mark an empty option by a negative index, or by a ratio or probability of 0 or less.
    bool is_valid() const { return index >= 0 && ratio > 0 && probability > 0; }

    /// Rolls the probability. With `in_check_ratio`, an `in_ratio` above the ability's own fails without a roll.
    bool is_enable_use(double in_ratio = 1, bool in_check_ratio = false) const;

    engine::json save() const;
    /// False for null. A missing number reads as 0.
    bool load(const engine::json& in_data);

    bool operator==(const ability_stat_data&) const = default;
};

/// The range within which a cube rolls one ability.
struct ability_stat_minmax_data {
    int index = -1;
    double ratio_min = 0;
    double ratio_max = 0;
    double probability_min = 0;
    double probability_max = 0;
    double cooltime_min = 0;
    double cooltime_max = 0;
    double duration_min = 0;
    double duration_max = 0;
};

} // namespace packbound::logic::ability::data
