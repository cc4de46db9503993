/*
 * Rolls the rebirth pieces a floor's keeper drops, and separately describes that drop as a count
 * and as value ranges. Each of the three public paths first asks whether rebirth is enabled for
 * the floor, then splits the floor into its hundred, which selects the routine, and a fifth of
 * that hundred, which selects pieces and positions. The positions index value tables that the
 * constructor builds once and the other methods only read. The rolling, counting and preview
 * branches repeat the same layout by hand, so a change to one has to be carried into the other
 * two.
 */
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
// Also the last hundred whose number serves directly as the point; from the sixth hundred on the
// point stays here and only the positions and piece counts grow.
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
// Point 3 holds 10, 11 and 12. Point 5 holds six values, 20 to 25: the fifth hundred draws from
// positions 0 to 2, later hundreds from 3 to 5, so shortening that run would take away their
// values.
constexpr value_run ATK_DEF_RUNS[] = {{2, 1, 2}, {6, 1, 2}, {10, 1, 3}, {15, 1, 3}, {20, 1, 6}};
// Twice the attack and defence value at each position, with the same counts, so one position means
// the same rank for either kind.
constexpr value_run HP_RUNS[] = {{4, 2, 2}, {12, 2, 2}, {20, 2, 3}, {30, 2, 3}, {40, 2, 6}};

int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

// A floor's hundred (floor 100 is the first, 101 to 200 the second), and the fifth of that hundred its place falls in;
// the last floor of a hundred counts with the top places.
int band_of(int in_floor) { return ceil_div(in_floor, FLOORS_IN_BAND); }
// Taking 1 off the place keeps each fifth's last floor inside it: 220 gives 19 / 20 = 0, 221 gives
// 1, 281 gives 4. Floor 300 has remainder 0 and is sent to 4 by hand.
int bucket_of(int in_floor) {
    const int place = in_floor % FLOORS_IN_BAND;
    return place == 0 ? BUCKETS - 1 : (place - 1) / PLACES_IN_BUCKET;
}

// The value at that place of a kind's list for the point; -1 for a kind without a table.
int value(const std::map<int, rebirth_piece_data>& in_tables, int in_type, int in_point, int in_position) {
    const auto found = in_tables.find(in_type);
    return found == in_tables.end() ? -1 : found->second.get_stat_value(in_point, in_position);
}

} // namespace

util_rebirth_piece::util_rebirth_piece() {
    // A kind's table: its values at each point, from their runs; MP's are the point itself.
    const auto make_table = [](int in_type, const value_run(*in_runs)[TOP_POINT]) {
        rebirth_piece_data table(in_type);
        for (int point = 1; point <= TOP_POINT; ++point) {
            // Without runs the point gets a single value equal to itself, so MP at point 3 holds
            // just 3. Points count from 1 and the runs from 0, hence the shift.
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

// The first value is the start itself: 30, 2, 3 gives 30, 32, 34. A count of 0 gives an empty
// list.
rebirth_piece_stat_data util_rebirth_piece::make_stat_data(int in_start, int in_step, int in_count) {
    rebirth_piece_stat_data values;
    for (int n = 0; n < in_count; ++n) values.push(in_start + in_step * n);
    return values;
}

obj::reward_data util_rebirth_piece::make_reward_data(engine::ref<rebirth_piece_info> in_piece) {
    // Sorted before the log line is written, so that the log shows the lines in the order the
    // reward carries them.
    in_piece->sort_stat();
    if (conf::is_test()) {
        std::string line =
            "piece type " + std::to_string(in_piece->type()) + " point " + std::to_string(in_piece->point());
        for (const obj::stat_data& stat : in_piece->stat_vec())
            line += " stat " + std::to_string(stat.index()) + " " + std::to_string(static_cast<int>(stat.value()));
        // A test build shows every piece it rolls, debug or not.
        engine::log("[util_rebirth_piece]" + line);
    }
    // Copied out first, because the piece itself is moved into the reward below.
    const int type = in_piece->type();
    return {obj::reward_enum::TYPE_REBIRTH_PIECE, type, 1, 1, std::move(in_piece)};
}

// A value below 1, or a kind without a stat, adds no line.
void util_rebirth_piece::push_stat(rebirth_piece_info& io_piece, int in_type, int in_point, int in_position) const {
    // Either lookup may come back as -1, for a kind with no stat index or no table; both are
    // tested together, so the piece is left as it was rather than given a bad line.
    const int stat = rebirth_piece_enum::convert_to_stat_index(in_type);
    const int amount = value(tables_, in_type, in_point, in_position);
    if (amount >= 1 && stat >= 0) io_piece.push_stat(stat, amount);
}

// One fifth of a hundred's places: the lowest of its three positions, then the middle; the upper three fifths add the
// top position, with the lowest, the middle, or a dual piece over all three.
template <class Single, class Dual>
void append_bucket(std::vector<obj::reward_data>& io_rewards, int in_bucket, int in_lowest, Single in_single,
                   Dual in_dual) {
    // The lowest position is 0 for the second to fifth hundreds and 3 for the sixth. On floor 570,
    // in fifth 3, this asks for positions 5 and 4, which for attack are 25 and 24.
    switch (in_bucket) {
    case 0: io_rewards.push_back(in_single(in_lowest)); break;
    case 1: io_rewards.push_back(in_single(in_lowest + 1)); break;
    case 2:
        io_rewards.push_back(in_single(in_lowest + 2));
        io_rewards.push_back(in_single(in_lowest));
        break;
    case 3:
        io_rewards.push_back(in_single(in_lowest + 2));
        io_rewards.push_back(in_single(in_lowest + 1));
        break;
    default:
        io_rewards.push_back(in_single(in_lowest + 2));
        io_rewards.push_back(in_dual(in_lowest, in_lowest + 2));
        break;
    }
}

// Up to the fifth hundred the point is the hundred's; floor 100 alone drops one piece of point 1.
void util_rebirth_piece::make_point_normal(reward_vec& io_rewards, int in_band, int in_bucket) const {
    // Has to come before the fifths are looked at: floor 100 falls in fifth 4, which would
    // otherwise add a top single and a dual piece. Position 0 makes the one piece worth 2 for
    // attack or defence, or 4 for HP.
    if (in_band == 1) {
        io_rewards.push_back(make_random_type(1, 0));
        return;
    }
    append_bucket(
        io_rewards, in_bucket, 0, [&](int in_position) { return make_random_type(in_band, in_position); },
        [&](int in_from, int in_to) { return make_multi_type(in_band, in_from, in_to); });
}

// Same layout as the hundreds before it, moved up to the upper half of point 5: 23 to 25 for
// attack and defence, 46 to 50 for HP.
void util_rebirth_piece::make_point_5_high(reward_vec& io_rewards, int in_bucket) const {
    append_bucket(
        io_rewards, in_bucket, 3, [&](int in_position) { return make_random_type(TOP_POINT, in_position); },
        [&](int in_from, int in_to) { return make_multi_type(TOP_POINT, in_from, in_to); });
}

// Singles here have the top value only, 25 or 50 for HP: one on floors 601 to 640, two on 641 to
// 680. The last fifth swaps both for dual pieces.
void util_rebirth_piece::make_point_5_very_high(reward_vec& io_rewards, int in_bucket) const {
    if (in_bucket == BUCKETS - 1) {
        io_rewards.push_back(make_multi_type(TOP_POINT, 3, 5));
        io_rewards.push_back(make_multi_type(TOP_POINT, 3, 5));
        return;
    }
    io_rewards.push_back(make_random_type(TOP_POINT, 5));
    if (in_bucket >= 2) io_rewards.push_back(make_random_type(TOP_POINT, 5));
}

// Two dual pieces on floors 701 to 780, three on 781 to 800.
void util_rebirth_piece::make_point_5_dual2(reward_vec& io_rewards, int in_bucket) const {
    for (int n = in_bucket == BUCKETS - 1 ? 3 : 2; n > 0; --n) io_rewards.push_back(make_multi_type(TOP_POINT, 3, 5));
}

// Three dual pieces on floors 801 to 880, four on 881 to 900.
void util_rebirth_piece::make_point_5_dual3(reward_vec& io_rewards, int in_bucket) const {
    for (int n = in_bucket == BUCKETS - 1 ? 4 : 3; n > 0; --n) io_rewards.push_back(make_multi_type(TOP_POINT, 3, 5));
}

// The fifth no longer matters: from floor 901 on, each drop is four dual pieces.
void util_rebirth_piece::make_point_5_dual4(reward_vec& io_rewards, int) const {
    for (int n = 4; n > 0; --n) io_rewards.push_back(make_multi_type(TOP_POINT, 3, 5));
}

// Draws again until the kind differs from the excepted one. The cap on draws guarantees an end,
// and callers have to cope with -1.
int util_rebirth_piece::get_random_type(bool in_include_mp, int in_excepted) const {
    constexpr int MAX_DRAWS = 100;
    const int count = in_include_mp ? 4 : 3;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        // MP stands last in the list, so a count of 3 leaves it out; moving it would let MP into
        // single pieces. The min keeps a draw that reaches the count on the last allowed entry.
        const int type = DUAL_KINDS[std::min(count - 1, static_cast<int>(engine::random() * count))];
        if (type != in_excepted) return type;
    }
    return -1;
}

obj::reward_data util_rebirth_piece::make_random_type(int in_point, int in_position) const {
    // Without MP, so a single piece is always attack, defence or HP, unless the draw gives up with
    // -1.
    const int type = get_random_type(false);
    const auto piece = engine::make<rebirth_piece_info>(-1, type, in_point);
    push_stat(*piece, type, in_point, in_position);
    return make_reward_data(piece);
}

// Draws two different kinds, MP included, and gives each its own position between the two bounds,
// so one piece can pair a low line with a high one.
obj::reward_data util_rebirth_piece::make_multi_type(int in_point, int in_from, int in_to) const {
    const auto piece = engine::make<rebirth_piece_info>(-1, rebirth_piece_enum::TYPE_MULTI, in_point);
    const int first = get_random_type(true);
    push_stat(*piece, first, in_point, game_util::rand_int(in_to, in_from));
    // A second kind not found (-1) adds no line; its place is drawn all the same.
    const int second = get_random_type(true, first);
    push_stat(*piece, second, in_point, game_util::rand_int(in_to, in_from));
    return make_reward_data(piece);
}

// The hundred chooses the roll, the place within it the pieces.
bool util_rebirth_piece::make(std::vector<obj::reward_data>* io_rewards, int in_floor) const {
    // The null test has to come first, as the next one reads the list. Refusing a filled list
    // means a second call on the same list cannot add a second drop.
    if (!io_rewards || !io_rewards->empty() ||
        !logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor))
        return false;
    if (conf::is_debug())
        logic::log::log::getInstance().print_trace("util_rebirth_piece", "make floor " + std::to_string(in_floor));
    const int bucket = bucket_of(in_floor);
    // Up to the fifth hundred the band is handed on as the point. Floor 340 is band 4, fifth 1, so
    // it drops one single of point 4 at position 1: 16 for attack or defence, 32 for HP.
    switch (const int band = band_of(in_floor)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: make_point_normal(*io_rewards, band, bucket); break;
    case 6: make_point_5_high(*io_rewards, bucket); break;
    case 7: make_point_5_very_high(*io_rewards, bucket); break;
    case 8: make_point_5_dual2(*io_rewards, bucket); break;
    case 9: make_point_5_dual3(*io_rewards, bucket); break;
    default: make_point_5_dual4(*io_rewards, bucket); break;
    }
    return true;
}

// The single and dual pieces that `make` appends for the floor.
std::optional<rebirth_piece_drop_count> util_rebirth_piece::get_drop_count(int in_floor) const {
    // Nothing is rolled here; the counts restate the branches of make and have to match them.
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor))
        return std::nullopt;
    // Floor 100 sits in the top fifth of its band, so without this early return it would be
    // counted as one single and one dual.
    if (in_floor == FLOORS_IN_BAND) return rebirth_piece_drop_count{1, 0};
    const int band = band_of(in_floor);
    const int bucket = bucket_of(in_floor);
    const bool is_top = bucket == BUCKETS - 1;
    if (band <= 7) {
        if (bucket < 2) return rebirth_piece_drop_count{1, 0};
        if (!is_top) return rebirth_piece_drop_count{2, 0};
        // The top fifth adds a dual beside the single up to floor 600; in the seventh hundred both
        // pieces are dual.
        return band <= 6 ? rebirth_piece_drop_count{1, 1} : rebirth_piece_drop_count{0, 2};
    }
    if (band == 8) return rebirth_piece_drop_count{0, is_top ? 3 : 2};
    if (band == 9) return rebirth_piece_drop_count{0, is_top ? 4 : 3};
    return rebirth_piece_drop_count{0, 4};
}

// A kind's range from one place to another; one value where the second place is not above the first.
rebirth_piece_overview_info util_rebirth_piece::make_overview_type(int in_type, int in_point, int in_from,
                                                                   int in_to) const {
    rebirth_piece_overview_info entry(in_type, in_point);
    const int min = value(tables_, in_type, in_point, in_from);
    // The default end of -1 is never above the start, so the maximum falls back to the minimum.
    // For attack at point 3, places 0 to 2 give 10 to 12, and place 1 alone gives 11 to 11.
    const int max = in_to > in_from ? value(tables_, in_type, in_point, in_to) : min;
    const int stat = rebirth_piece_enum::convert_to_stat_index(in_type);
    // A kind without a usable value still yields an entry, only with no range in it.
    if (min >= 1 && stat >= 0) entry.push_stat(stat, min, max);
    return entry;
}

// The dual piece names all four kinds, ATK, DEF, HP and MP, over the same places.
rebirth_piece_overview_info util_rebirth_piece::make_overview_multi_type(int in_point, int in_from, int in_to) const {
    rebirth_piece_overview_info entry(rebirth_piece_enum::TYPE_MULTI, in_point);
    // A rolled dual piece carries at most two of these kinds, but which two is not known
    // beforehand, so each possible range is listed.
    for (const int type : DUAL_KINDS) {
        // Kept in a local so that it stays alive while the loop reads its ranges.
        const rebirth_piece_overview_info kind = make_overview_type(type, in_point, in_from, in_to);
        for (const auto& range : kind.stat_vec()) entry.push_stat(range.index(), range.value_min(), range.value_max());
    }
    return entry;
}

// The preview names each kind that may drop once: ATK, DEF and HP over the single pieces' places, then the dual piece.
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_normal(int in_band,
                                                                                        int in_bucket) const {
    overview_vec entries;
    const auto singles = [&](int in_from, int in_to) {
        for (const int type : SINGLE_KINDS) entries.push_back(make_overview_type(type, in_band, in_from, in_to));
    };
    // Same exception as in the roll: floor 100 shows the lowest value of each kind and no dual
    // entry.
    if (in_band == 1) {
        singles(0, -1);
        return entries;
    }
    switch (in_bucket) {
    case 0: singles(0, -1); break;
    case 1: singles(1, -1); break;
    // The ends are the two positions this fifth drops as singles. In the third hundred attack
    // shows 10 to 12, though the singles come only as 10 or 12.
    case 2: singles(0, 2); break;
    case 3: singles(1, 2); break;
    default:
        singles(2, -1);
        entries.push_back(make_overview_multi_type(in_band, 0, 2));
        break;
    }
    return entries;
}

// Follows make_point_5_high case by case: the same fifths, with positions counted from 3 instead
// of 0.
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_high(int in_bucket) const {
    overview_vec entries;
    const auto singles = [&](int in_from, int in_to) {
        for (const int type : SINGLE_KINDS) entries.push_back(make_overview_type(type, TOP_POINT, in_from, in_to));
    };
    switch (in_bucket) {
    case 0: singles(3, -1); break;
    case 1: singles(4, -1); break;
    case 2: singles(3, 5); break;
    case 3: singles(4, 5); break;
    default:
        singles(5, -1);
        entries.push_back(make_overview_multi_type(TOP_POINT, 3, 5));
        break;
    }
    return entries;
}

std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_very_high(int in_bucket) const {
    // One entry stands for both dual pieces, since the preview lists sorts and not quantities.
    if (in_bucket == BUCKETS - 1) return {make_overview_multi_type(TOP_POINT, 3, 5)};
    overview_vec entries;
    // The second single of the middle fifths has the same kinds and the same value, so the list
    // does not depend on the fifth.
    for (const int type : SINGLE_KINDS) entries.push_back(make_overview_type(type, TOP_POINT, 5));
    return entries;
}

// The three dual hundreds share one preview, because only the number of pieces sets them apart;
// that number comes from get_drop_count.
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual2(int) const {
    return {make_overview_multi_type(TOP_POINT, 3, 5)};
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual3(int) const {
    return {make_overview_multi_type(TOP_POINT, 3, 5)};
}
std::vector<rebirth_piece_overview_info> util_rebirth_piece::make_overview_point_5_dual4(int) const {
    return {make_overview_multi_type(TOP_POINT, 3, 5)};
}

// Chooses by hundred exactly as make does, so a band moved there has to move here too. An empty
// optional means the floor has no rebirth drop.
std::optional<std::vector<rebirth_piece_overview_info>> util_rebirth_piece::make_overview_info(int in_floor) const {
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor))
        return std::nullopt;
    const int bucket = bucket_of(in_floor);
    switch (const int band = band_of(in_floor)) {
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
