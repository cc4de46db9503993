#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"

#include <algorithm>

#include "engine/runtime/log.h"
#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::stages::infinite_bridge {
namespace {

using namespace logic::rebirth_piece;
using rebirth_piece_enum = logic::rebirth_piece::rebirth_piece_enum;

constexpr int FLOORS_IN_BAND = 100;
constexpr int TOP_POINT = 5;
constexpr int PLACES_IN_BUCKET = 20;
constexpr int BUCKETS = 5;
constexpr int SINGLE_KINDS[] = {rebirth_piece_enum::TYPE_ATK, rebirth_piece_enum::TYPE_DEF,
                                rebirth_piece_enum::TYPE_HP};
constexpr int DUAL_KINDS[] = {rebirth_piece_enum::TYPE_ATK, rebirth_piece_enum::TYPE_DEF, rebirth_piece_enum::TYPE_HP,
                              rebirth_piece_enum::TYPE_MP};

// A kind's values at each point: the first one, the step and how many there are.
struct value_run {
    int start;
    int step;
    int count;
};
constexpr value_run ATK_DEF_RUNS[] = {{2, 1, 2}, {6, 1, 2}, {10, 1, 3}, {15, 1, 3}, {20, 1, 6}};
constexpr value_run HP_RUNS[] = {{4, 2, 2}, {12, 2, 2}, {20, 2, 3}, {30, 2, 3}, {40, 2, 6}};

int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

} // namespace

util_rebirth_piece::util_rebirth_piece() {
    // A kind's table: its values at each point, from their runs; MP's are the point itself.
    const auto make_table = [](int in_type, const value_run(*in_runs)[TOP_POINT]) {
        rebirth_piece_data table(in_type);
        for (int point = 1; point <= TOP_POINT; ++point) {
            const value_run run = in_runs ? (*in_runs)[point - 1] : value_run{point, 1, 1};
            table.add_stat(point, make_stat_data(run.start, run.step, run.count));
        }
        return table;
    };
    tables_.insert_or_assign(rebirth_piece_enum::TYPE_ATK, make_table(rebirth_piece_enum::TYPE_ATK, &ATK_DEF_RUNS));
    tables_.insert_or_assign(rebirth_piece_enum::TYPE_DEF, make_table(rebirth_piece_enum::TYPE_DEF, &ATK_DEF_RUNS));
    tables_.insert_or_assign(rebirth_piece_enum::TYPE_HP, make_table(rebirth_piece_enum::TYPE_HP, &HP_RUNS));
    tables_.insert_or_assign(rebirth_piece_enum::TYPE_MP, make_table(rebirth_piece_enum::TYPE_MP, nullptr));
}

rebirth_piece_stat_data util_rebirth_piece::make_stat_data(int in_start, int in_step, int in_count) {
    rebirth_piece_stat_data values;
    for (int n = 0; n < in_count; ++n) values.push(in_start + in_step * n);
    return values;
}

obj::reward_data util_rebirth_piece::make_reward_data(engine::ref<rebirth_piece_info> in_piece) {
    in_piece->sort_stat();
    if (conf::is_test()) {
        std::string line =
            "piece type " + std::to_string(in_piece->type()) + " point " + std::to_string(in_piece->point());
        for (const obj::stat_data& stat : in_piece->stat_vec())
            line += " stat " + std::to_string(stat.index()) + " " + std::to_string(static_cast<int>(stat.value()));
        // A test build shows every piece it rolls, debug or not.
        engine::log("[util_rebirth_piece]" + line);
    }
    const int type = in_piece->type();
    return {obj::reward_enum::TYPE_REBIRTH_PIECE, type, 1, 1, std::move(in_piece)};
}

// A value below 1, or a kind without a stat, adds no line.
void util_rebirth_piece::push_stat(rebirth_piece_info& io_piece, int in_type, int in_point, int in_position) const {
    const int stat = rebirth_piece_enum::convert_to_stat_index(in_type);
    const int amount = value(in_type, in_point, in_position);
    if (amount >= 1 && stat >= 0) io_piece.push_stat(stat, amount);
}

namespace {

// One piece of a keeper's drop: a single piece at a fixed place in its value list, or a dual one whose two places are
// drawn between two.
struct piece_plan {
    bool is_dual;
    int from;
    int to;
};

piece_plan single(int in_position) { return {false, in_position, in_position}; }
piece_plan dual(int in_from, int in_to) { return {true, in_from, in_to}; }
std::vector<piece_plan> duals(int in_count, int in_from, int in_to) {
    return std::vector<piece_plan>(in_count, dual(in_from, in_to));
}

} // namespace

// The pieces of one keeper's drop, and their point.
struct util_rebirth_piece::plan {
    int point;
    std::vector<piece_plan> pieces;
};

// Up to the fifth hundred the point is the hundred's; floor 100 alone drops one piece of point 1.
util_rebirth_piece::plan util_rebirth_piece::make_point_normal(int in_band, int in_bucket) {
    if (in_band == 1) return {1, {single(0)}};
    const std::vector<piece_plan> pieces[BUCKETS] = {
        {single(0)}, {single(1)}, {single(2), single(0)}, {single(2), single(1)}, {single(2), dual(0, 2)}};
    return {in_band, pieces[in_bucket]};
}

util_rebirth_piece::plan util_rebirth_piece::make_point_5_high(int in_bucket) {
    const std::vector<piece_plan> pieces[BUCKETS] = {
        {single(3)}, {single(4)}, {single(5), single(3)}, {single(5), single(4)}, {single(5), dual(3, 5)}};
    return {TOP_POINT, pieces[in_bucket]};
}

util_rebirth_piece::plan util_rebirth_piece::make_point_5_very_high(int in_bucket) {
    if (in_bucket < 2) return {TOP_POINT, {single(5)}};
    if (in_bucket < BUCKETS - 1) return {TOP_POINT, {single(5), single(5)}};
    return {TOP_POINT, duals(2, 3, 5)};
}

util_rebirth_piece::plan util_rebirth_piece::make_point_5_dual2(int in_bucket) {
    return {TOP_POINT, duals(in_bucket < BUCKETS - 1 ? 2 : 3, 3, 5)};
}

util_rebirth_piece::plan util_rebirth_piece::make_point_5_dual3(int in_bucket) {
    return {TOP_POINT, duals(in_bucket < BUCKETS - 1 ? 3 : 4, 3, 5)};
}

util_rebirth_piece::plan util_rebirth_piece::make_point_5_dual4(int) { return {TOP_POINT, duals(4, 3, 5)}; }

// The hundred chooses the roll, the place within it the pieces; the last floor of a hundred counts with the top
// places.
std::optional<util_rebirth_piece::plan> util_rebirth_piece::plan_of(int in_floor) {
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor))
        return std::nullopt;
    const int band = ceil_div(in_floor, FLOORS_IN_BAND);
    const int place = in_floor % FLOORS_IN_BAND;
    const int bucket = place == 0 ? BUCKETS - 1 : (place - 1) / PLACES_IN_BUCKET;
    constexpr int LAST_NORMAL_BAND = 5;
    if (band <= LAST_NORMAL_BAND) return make_point_normal(band, bucket);
    switch (band) {
    case 6: return make_point_5_high(bucket);
    case 7: return make_point_5_very_high(bucket);
    case 8: return make_point_5_dual2(bucket);
    case 9: return make_point_5_dual3(bucket);
    default: return make_point_5_dual4(bucket);
    }
}

int util_rebirth_piece::get_random_type(bool in_include_mp, int in_excepted) const {
    constexpr int MAX_DRAWS = 100;
    const int count = in_include_mp ? 4 : 3;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const int type = DUAL_KINDS[std::min(count - 1, static_cast<int>(engine::random() * count))];
        if (type != in_excepted) return type;
    }
    return -1;
}

int util_rebirth_piece::value(int in_type, int in_point, int in_position) const {
    const auto found = tables_.find(in_type);
    return found == tables_.end() ? -1 : found->second.get_stat_value(in_point, in_position);
}

obj::reward_data util_rebirth_piece::make_random_type(int in_point, int in_position) const {
    const int type = get_random_type(false);
    const auto piece = engine::make<rebirth_piece_info>(-1, type, in_point);
    push_stat(*piece, type, in_point, in_position);
    return make_reward_data(piece);
}

obj::reward_data util_rebirth_piece::make_multi_type(int in_point, int in_from, int in_to) const {
    const auto piece = engine::make<rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_MULTI, in_point);
    const int first = get_random_type(true);
    push_stat(*piece, first, in_point, game_util::rand_int(in_to, in_from));
    // A second kind not found (-1) adds no line; its place is drawn all the same.
    const int second = get_random_type(true, first);
    push_stat(*piece, second, in_point, game_util::rand_int(in_to, in_from));
    return make_reward_data(piece);
}

bool util_rebirth_piece::make(std::vector<obj::reward_data>* io_rewards, int in_floor) const {
    const std::optional<plan> drop = plan_of(in_floor);
    if (!io_rewards || !io_rewards->empty() || !drop) return false;
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace("util_rebirth_piece", "make floor " + std::to_string(in_floor));
    for (const piece_plan& piece : drop->pieces)
        io_rewards->push_back(piece.is_dual ? make_multi_type(drop->point, piece.from, piece.to)
                                            : make_random_type(drop->point, piece.from));
    return true;
}

std::optional<rebirth_piece_drop_count> util_rebirth_piece::get_drop_count(int in_floor) const {
    const std::optional<plan> drop = plan_of(in_floor);
    if (!drop) return std::nullopt;
    rebirth_piece_drop_count count;
    for (const piece_plan& piece : drop->pieces) ++(piece.is_dual ? count.multi_count : count.single_count);
    return count;
}

// A kind's range from one place to another; one value where the second place is not above the first.
rebirth_piece_overview_info util_rebirth_piece::make_overview_type(int in_type, int in_point, int in_from,
                                                                   int in_to) const {
    rebirth_piece_overview_info entry(in_type, in_point);
    const int min = value(in_type, in_point, in_from);
    const int max = in_to > in_from ? value(in_type, in_point, in_to) : min;
    const int stat = rebirth_piece_enum::convert_to_stat_index(in_type);
    if (min >= 1 && stat >= 0) entry.push_stat(stat, min, max);
    return entry;
}

// The dual piece names all four kinds, ATK, DEF, HP and MP, over the same places.
rebirth_piece_overview_info util_rebirth_piece::make_overview_multi_type(int in_point, int in_from, int in_to) const {
    rebirth_piece_overview_info entry(rebirth_piece_enum::TYPE_MULTI, in_point);
    for (const int type : DUAL_KINDS) {
        const rebirth_piece_overview_info kind = make_overview_type(type, in_point, in_from, in_to);
        for (const auto& range : kind.stat_vec()) entry.push_stat(range.index(), range.value_min(), range.value_max());
    }
    return entry;
}

// The preview of a roll names each kind once, over the places that all pieces of its sort may take.
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_of(const plan& in_plan) const {
    const auto range_of = [&](bool in_is_dual) -> std::optional<std::pair<int, int>> {
        std::optional<std::pair<int, int>> range;
        for (const piece_plan& piece : in_plan.pieces) {
            if (piece.is_dual != in_is_dual) continue;
            range = range ? std::pair{std::min(range->first, piece.from), std::max(range->second, piece.to)}
                          : std::pair{piece.from, piece.to};
        }
        return range;
    };
    std::vector<rebirth_piece_overview_info> entries;
    if (const auto singles = range_of(false))
        for (const int type : SINGLE_KINDS)
            entries.push_back(make_overview_type(type, in_plan.point, singles->first, singles->second));
    if (const auto both = range_of(true))
        entries.push_back(make_overview_multi_type(in_plan.point, both->first, both->second));
    return entries;
}

std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_normal(int in_band,
                                                                                        int in_bucket) const {
    return make_overview_of(make_point_normal(in_band, in_bucket));
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_high(int in_bucket) const {
    return make_overview_of(make_point_5_high(in_bucket));
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_very_high(int in_bucket) const {
    return make_overview_of(make_point_5_very_high(in_bucket));
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual2(int in_bucket) const {
    return make_overview_of(make_point_5_dual2(in_bucket));
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual3(int in_bucket) const {
    return make_overview_of(make_point_5_dual3(in_bucket));
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual4(int in_bucket) const {
    return make_overview_of(make_point_5_dual4(in_bucket));
}

std::optional<std::vector<rebirth_piece_overview_info>> util_rebirth_piece::make_overview_info(int in_floor) const {
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor))
        return std::nullopt;
    const int band = ceil_div(in_floor, FLOORS_IN_BAND);
    const int place = in_floor % FLOORS_IN_BAND;
    const int bucket = place == 0 ? BUCKETS - 1 : (place - 1) / PLACES_IN_BUCKET;
    switch (band) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return make_overview_point_normal(band, bucket);
    case 6: return make_overview_point_5_high(bucket);
    case 7: return make_overview_point_5_very_high(bucket);
    case 8: return make_overview_point_5_dual2(bucket);
    case 9: return make_overview_point_5_dual3(bucket);
    default: return make_overview_point_5_dual4(bucket);
    }
}

} // namespace packbound::stages::infinite_bridge
