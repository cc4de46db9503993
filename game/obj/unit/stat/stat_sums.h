#pragma once

#include <map>

#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/unit_stat.h"

namespace packbound::obj {

/// Bonuses from several sources, summed by stat index so that each stat is raised, and cut to a whole number, only
/// once. Each index changes only its own stat, so the entries may be applied in any order.
class stat_sums {
public:
    /// Skips a negative index and a value of exactly 0; the first value of an index makes its entry.
    void add(int in_index, double in_value) {
        if (in_index < 0 || in_value == 0) return;
        sums_[in_index] += in_value;
    }

    double get(int in_index) const {
        const auto found = sums_.find(in_index);
        return found == sums_.end() ? 0 : found->second;
    }

    void apply_flat(unit_stat& in_stat) const {
        for (const auto& [index, value] : sums_) in_stat.buff_origin(index, value);
    }

    void apply_ratio(unit_stat& in_stat) const {
        for (const auto& [index, value] : sums_) in_stat.buff_origin_ratio(index, value);
    }

private:
    std::map<int, double> sums_;
};

} // namespace packbound::obj
