/*
 * Rolls random stat values for a piece from the ranges in its table row. A new piece gets the main
 * stat first and then a random number of additional ones, while a reroll looks up the range of
 * each stat that the piece already has.
 */
#include "game/logic/equipment/info/util_make_random_info.h"

#include <algorithm>

#include "game/logic/util/chance.h"
#include "game/logic/util/util.h"

namespace packbound::logic::equipment::info {

namespace {

std::vector<obj::stat_data> roll_main_stat(const data::equipment_data& in_row) {
    if (!in_row.stat()) return {};
    return {obj::stat_data{in_row.stat()->index(), data::roll_stat(*in_row.stat())}};
}

} // namespace

std::vector<obj::stat_data> util_make_random_info::make_stat(const data::equipment_data& in_row) const {
    std::vector<obj::stat_data> stats = roll_main_stat(in_row);
    // The row's maximum is capped by its candidates: a maximum of 4 with 3 listed gives 3.
    const int most = std::min(in_row.add_stat_count_max(), static_cast<int>(in_row.add_stat_vec().size()));
    if (most < 1) return stats;
    // The minimum is forced into 0 to most, so a row minimum of 5 with most at 3 becomes 3 and
    // cannot pass the upper bound.
    const int count = game_util::rand_int(most, std::clamp(in_row.add_stat_count_min(), 0, most));
    // Each candidate drawn is rolled before the next is drawn.
    std::vector<data::equipment_stat_minmax_data> pool = in_row.add_stat_vec();
    for (int given = 0; given < count && !pool.empty(); ++given) {
        const data::equipment_stat_minmax_data range = chance::take(pool);
        stats.push_back({range.index(), roll_stat(range)});
    }
    return stats;
}

bool util_make_random_info::reset_stat(const data::equipment_data& in_row,
                                       std::vector<obj::stat_data>& in_stats) const {
    if (in_stats.empty()) return false;
    // Works in place: indices and order stay, and only values change.
    for (obj::stat_data& stat : in_stats)
        if (const auto* range = in_row.get_stat_data(stat.index())) stat.value(data::roll_stat(*range));
    return true;
}

std::vector<obj::stat_data> util_make_random_info::make_stat_test(const data::equipment_data& in_row) const {
    return roll_main_stat(in_row);
}

} // namespace packbound::logic::equipment::info
