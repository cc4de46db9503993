/*
 * Rolls the stats and options of a cube from tables of candidate ranges. Both methods work alike:
 * they refuse an empty candidate list or a maximum below 1, roll a count, let chance::take_several
 * pick that many ranges, then roll a concrete value inside each. They return nullopt instead of an
 * empty list. Stats get a correction when all of them come out 0, while options may be withheld
 * altogether when their minimum count is 0.
 */
#include "game/logic/cube/util/util_stat.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/util/chance.h"
#include "game/logic/util/util.h"

namespace packbound::logic::cube::util {

namespace {

/// How often a row that need not give any option gives some.
constexpr double OPTIONAL_ABILITY_PROB = 0.15;

// Equal bounds come back untouched, so a fixed 2.5 keeps its fraction; differing bounds both pass
// through to_int before the roll.
double roll_whole(double in_max, double in_min) {
    return in_max == in_min ? in_max : game_util::rand_int(engine::to_int(in_max), engine::to_int(in_min));
}

ability::data::ability_stat_data roll_ability(const ability::data::ability_stat_minmax_data& in_range) {
    // A percent ratio needs fractions between its bounds, so it skips the whole-number roll that
    // other ratios, the cooltime and the duration use.
    const auto roll_ratio =
        ability::ability_enum::is_percent_ratio(in_range.index()) ? game_util::rand_number : roll_whole;
    return {in_range.index(), roll_ratio(in_range.ratio_max(), in_range.ratio_min()),
            game_util::rand_number(in_range.probability_max(), in_range.probability_min()),
            roll_whole(in_range.cooltime_max(), in_range.cooltime_min()),
            roll_whole(in_range.duration_max(), in_range.duration_min())};
}

/// Trades the first stat for a fresh roll of one that can be above 0.
void give_second_chance(const std::vector<equipment::data::equipment_stat_minmax_data>& in_candidates,
                        std::vector<obj::stat_data>& in_stats) {
    auto promising = in_candidates;
    std::erase_if(promising, [](const auto& in_range) { return in_range.value_max() == 0; });
    // When every candidate tops out at 0 there is nothing better to draw, and the zeros stay as
    // they are.
    if (promising.empty()) return;
    const auto range = chance::take(promising);
    in_stats.push_back({range.index(), roll_stat(range)});
    // One in, one out keeps the rolled count: three zeros become two zeros and the new stat at the
    // end.
    in_stats.erase(in_stats.begin());
}

} // namespace

std::optional<std::vector<obj::stat_data>>
util_stat::stat_make(const std::vector<equipment::data::equipment_stat_minmax_data>& in_candidates, int in_count_min,
                     int in_count_max) const {
    if (in_count_max < 1 || in_candidates.empty()) return std::nullopt;
    std::vector<obj::stat_data> stats;
    const int count = game_util::rand_int(in_count_max, in_count_min);
    for (const auto& range : chance::take_several(in_candidates, count))
        stats.push_back({range.index(), roll_stat(range)});
    if (stats.empty()) return std::nullopt;
    if (std::all_of(stats.begin(), stats.end(), [](const obj::stat_data& in_stat) { return in_stat.value() == 0; }))
        give_second_chance(in_candidates, stats);
    return stats;
}

std::optional<std::vector<ability::data::ability_stat_data>>
util_stat::ability_make(const std::vector<ability::data::ability_stat_minmax_data>& in_candidates, int in_count_min,
                        int in_count_max) const {
    if (in_count_max < 1 || in_candidates.empty()) return std::nullopt;
    const bool is_optional = in_count_min == 0;
    if (is_optional && engine::random() > OPTIONAL_ABILITY_PROB) return std::nullopt;

    std::vector<ability::data::ability_stat_data> abilities;
    // An optional row that got past the chance above gives at least one option: with 0 to 2 the
    // count is rolled from 1 to 2.
    const int count = game_util::rand_int(in_count_max, is_optional ? 1 : in_count_min);
    for (const auto& range : chance::take_several(in_candidates, count)) abilities.push_back(roll_ability(range));
    if (abilities.empty()) return std::nullopt;
    return abilities;
}

} // namespace packbound::logic::cube::util
