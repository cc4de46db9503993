#pragma once

#include <array>

#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/unit_stat.h"

namespace packbound::obj {

/// Bonuses from several sources, summed by stat so that each stat is raised, and cut to a whole number, only once.
class stat_sums {
public:
    /// Skips an index that is no stat.
    void add(int in_index, double in_value) {
        if (is_stat(in_index)) sums_[in_index] += in_value;
    }

    double get(int in_index) const { return is_stat(in_index) ? sums_[in_index] : 0; }

    void apply_flat(unit_stat& in_stat) const {
        for (int index = 0; index < stat_enum::INDEX_COUNT; ++index) in_stat.buff_origin(index, sums_[index]);
    }

    void apply_ratio(unit_stat& in_stat) const {
        for (int index = 0; index < stat_enum::INDEX_COUNT; ++index) in_stat.buff_origin_ratio(index, sums_[index]);
    }

private:
    static bool is_stat(int in_index) { return in_index >= 0 && in_index < stat_enum::INDEX_COUNT; }

    std::array<double, stat_enum::INDEX_COUNT> sums_{};
};

} // namespace packbound::obj
