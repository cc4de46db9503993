#pragma once

#include <optional>
#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::equipment::data {

/// The range from which one stat is rolled.
class equipment_stat_minmax_data {
public:
    equipment_stat_minmax_data(int in_index, double in_min, double in_max)
        : index_(in_index), min_(in_min), max_(in_max) {}

    int index() const { return index_; }
    double value_min() const { return min_; }
    double value_max() const { return max_; }

private:
    int index_;
    double min_;
    double max_;
};

/// Reads the columns `in_prefix` + "_i", "_mi" and "_ma"; nothing when any of them is negative. A least value above
/// the greatest is lowered to it.
std::optional<equipment_stat_minmax_data> read_stat_range(const engine::json& in_row, const std::string& in_prefix);
/// A value from the range: a real one for a percent stat, else a whole one whose two ends come half as often as the
/// rest.
double roll_stat(const equipment_stat_minmax_data& in_range);

} // namespace packbound::logic::equipment::data
