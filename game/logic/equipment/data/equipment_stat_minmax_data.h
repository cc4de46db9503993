#pragma once

#include <optional>
#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::equipment::data {

/// The range from which one stat is rolled.
struct equipment_stat_minmax_data {
    int index = -1;
    double min = 0;
    double max = 0;

    /// Reads the columns `in_prefix` + "_i", "_mi" and "_ma"; nothing when any of them is negative.
    static std::optional<equipment_stat_minmax_data> read(const engine::json& in_row, const std::string& in_prefix);
    /// A real value for a percent stat, else a whole one whose two ends come half as often as the rest.
    double roll() const;

    bool operator==(const equipment_stat_minmax_data&) const = default;
};

} // namespace packbound::logic::equipment::data
