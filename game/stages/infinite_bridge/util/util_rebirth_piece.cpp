#include "game/stages/infinite_bridge/util/util_rebirth_piece.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_compose.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::stages::infinite_bridge {
namespace {

using namespace logic::rebirth_piece;
using namespace logic::rebirth_piece::rebirth_piece_enum;

constexpr int FLOORS_IN_BAND = 100;
constexpr int TOP_POINT = 5;
constexpr int PLACES_IN_BUCKET = 20;
constexpr int BUCKETS = 5;
constexpr int SINGLE_KINDS[] = {TYPE_ATK, TYPE_DEF, TYPE_HP};
constexpr int DUAL_KINDS[] = {TYPE_ATK, TYPE_DEF, TYPE_HP, TYPE_MP};

// A kind's values at each point: the first one, the step and how many there are.
struct value_run {
    int start;
    int step;
    int count;
};
constexpr value_run ATK_DEF_RUNS[] = {{2, 1, 2}, {6, 1, 2}, {10, 1, 3}, {15, 1, 3}, {20, 1, 6}};
constexpr value_run HP_RUNS[] = {{4, 2, 2}, {12, 2, 2}, {20, 2, 3}, {30, 2, 3}, {40, 2, 6}};

rebirth_piece_data make_table(int in_type, const value_run (*in_runs)[TOP_POINT]) {
    rebirth_piece_data table{.type = in_type};
    for (int point = 1; point <= TOP_POINT; ++point) {
        const value_run run = in_runs ? (*in_runs)[point - 1] : value_run{point, 1, 1};
        rebirth_piece_stat_data values;
        for (int n = 0; n < run.count; ++n) values.push(run.start + run.step * n);
        table.add_stat(point, std::move(values));
    }
    return table;
}

int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

obj::reward_data wrap(engine::ref<rebirth_piece_info> in_piece) {
    in_piece->sort_stat();
    const int type = in_piece->type();
    return {obj::reward_enum::TYPE_REBIRTH_PIECE, type, 1, 1, std::move(in_piece)};
}

} // namespace

util_rebirth_piece::util_rebirth_piece() {
    tables_[TYPE_ATK] = make_table(TYPE_ATK, &ATK_DEF_RUNS);
    tables_[TYPE_DEF] = make_table(TYPE_DEF, &ATK_DEF_RUNS);
    tables_[TYPE_HP] = make_table(TYPE_HP, &HP_RUNS);
    tables_[TYPE_MP] = make_table(TYPE_MP, nullptr);
}

std::optional<util_rebirth_piece::drop_plan> util_rebirth_piece::plan_of(int in_floor) {
    using logic::infinite_bridge::infinite_bridge_enum::REBIRTH_ENABLE_STAGE;
    if (in_floor < REBIRTH_ENABLE_STAGE) return std::nullopt;
    if (in_floor == REBIRTH_ENABLE_STAGE) return drop_plan{1, {{false, 0, 0}}};

    const int band = ceil_div(in_floor, FLOORS_IN_BAND);
    const int place = in_floor % FLOORS_IN_BAND;
    // The last floor of a hundred counts with the top places.
    const int bucket = place == 0 ? BUCKETS - 1 : (place - 1) / PLACES_IN_BUCKET;
    const auto single = [](int in_position) { return piece_plan{false, in_position, in_position}; };
    const auto duals = [](int in_count, int in_from, int in_to) {
        return std::vector<piece_plan>(in_count, piece_plan{true, in_from, in_to});
    };
    constexpr int LAST_NORMAL_BAND = 5;
    if (band <= LAST_NORMAL_BAND) {
        const std::vector<piece_plan> pieces[BUCKETS] = {
            {single(0)}, {single(1)}, {single(2), single(0)}, {single(2), single(1)}, {single(2), {true, 0, 2}}};
        return drop_plan{band, pieces[bucket]};
    }
    std::vector<piece_plan> pieces;
    switch (band) {
    case 6: {
        const std::vector<piece_plan> high[BUCKETS] = {
            {single(3)}, {single(4)}, {single(5), single(3)}, {single(5), single(4)}, {single(5), {true, 3, 5}}};
        pieces = high[bucket];
        break;
    }
    case 7:
        pieces = bucket == 0 || bucket == 1 ? std::vector{single(5)}
                 : bucket < BUCKETS - 1     ? std::vector{single(5), single(5)}
                                            : duals(2, 3, 5);
        break;
    case 8: pieces = duals(bucket < BUCKETS - 1 ? 2 : 3, 3, 5); break;
    case 9: pieces = duals(bucket < BUCKETS - 1 ? 3 : 4, 3, 5); break;
    default: pieces = duals(4, 3, 5); break;
    }
    return drop_plan{TOP_POINT, std::move(pieces)};
}

int util_rebirth_piece::get_random_type(bool in_include_mp, int in_excepted) {
    return logic::rebirth_piece::get_random_type(in_include_mp, in_excepted);
}

int util_rebirth_piece::value(int in_type, int in_point, int in_position) const {
    const auto found = tables_.find(in_type);
    return found == tables_.end() ? -1 : found->second.get_stat_value(in_point, in_position);
}

obj::reward_data util_rebirth_piece::make_random_type(int in_point, int in_position) const {
    const int type = get_random_type(false);
    const auto piece = engine::make<rebirth_piece_info>(-1, type, in_point);
    piece->push_stat(convert_to_stat_index(type), value(type, in_point, in_position));
    return wrap(piece);
}

obj::reward_data util_rebirth_piece::make_multi_type(int in_point, int in_from, int in_to) const {
    const auto piece = engine::make<rebirth_piece_info>(-1, TYPE_MULTI, in_point);
    const int first = get_random_type(true);
    piece->push_stat(convert_to_stat_index(first), value(first, in_point, logic::util::rand_int(in_to, in_from)));
    if (const int second = get_random_type(true, first); second >= 0)
        piece->push_stat(convert_to_stat_index(second), value(second, in_point, logic::util::rand_int(in_to, in_from)));
    return wrap(piece);
}

bool util_rebirth_piece::make(std::vector<obj::reward_data>* io_rewards, int in_floor) const {
    const std::optional<drop_plan> plan = plan_of(in_floor);
    if (!io_rewards || !io_rewards->empty() || !plan) return false;
    for (const piece_plan& piece : plan->pieces)
        io_rewards->push_back(piece.is_dual ? make_multi_type(plan->point, piece.from, piece.to)
                                            : make_random_type(plan->point, piece.from));
    return true;
}

std::optional<rebirth_piece_drop_count> util_rebirth_piece::get_drop_count(int in_floor) const {
    const std::optional<drop_plan> plan = plan_of(in_floor);
    if (!plan) return std::nullopt;
    rebirth_piece_drop_count count;
    for (const piece_plan& piece : plan->pieces) ++(piece.is_dual ? count.multi_count : count.single_count);
    return count;
}

std::optional<std::vector<rebirth_piece_overview_info>> util_rebirth_piece::make_overview_info(int in_floor) const {
    const std::optional<drop_plan> plan = plan_of(in_floor);
    if (!plan) return std::nullopt;
    // The preview names each kind once, over the places that all pieces of its sort may take.
    const auto range_of = [&](bool in_is_dual) -> std::optional<std::pair<int, int>> {
        std::optional<std::pair<int, int>> range;
        for (const piece_plan& piece : plan->pieces) {
            if (piece.is_dual != in_is_dual) continue;
            range = range ? std::pair{std::min(range->first, piece.from), std::max(range->second, piece.to)}
                          : std::pair{piece.from, piece.to};
        }
        return range;
    };
    const auto add_range = [&](rebirth_piece_overview_info& io_entry, int in_type, std::pair<int, int> in_range) {
        const int min = value(in_type, plan->point, in_range.first);
        const int max = in_range.second > in_range.first ? value(in_type, plan->point, in_range.second) : min;
        const int stat = convert_to_stat_index(in_type);
        if (min >= 1 && stat >= 0) io_entry.push_stat(stat, min, max);
    };
    std::vector<rebirth_piece_overview_info> entries;
    if (const auto singles = range_of(false))
        for (const int type : SINGLE_KINDS) {
            entries.push_back({type, plan->point, {}});
            add_range(entries.back(), type, *singles);
        }
    if (const auto dual = range_of(true)) {
        entries.push_back({TYPE_MULTI, plan->point, {}});
        for (const int type : DUAL_KINDS) add_range(entries.back(), type, *dual);
    }
    return entries;
}

} // namespace packbound::stages::infinite_bridge
