/*
 * Holds the weekday dungeons' state in memory: free entries, the server's weekday and six play
 * counters. Changes made in play are applied here at once and then reported through
 * `cube_dungeon_connect_manager`, while the `_from_server` methods overwrite the local values with
 * an answer. For play counts the overwrite is followed by a replay of the reports the server had
 * not yet counted, and only then are the listeners told.
 */
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"

#include <algorithm>

#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/reply.h"

namespace packbound::logic::cube_dungeon {
namespace {

/// What a report that the server has not yet counted does: an entry counted, or the counter begun again.
void apply_not_counted(util_fix_grade& io_counters, int in_index, bool in_is_reset) {
    cube_dungeon_fix_grade_info* const info = io_counters.get(in_index);
    if (!info) return;
    if (in_is_reset)
        info->reset();
    else
        ++info->count;
}

} // namespace

// Each position must hold its own number, because `get` looks up by position. The constant `index`
// rules out assigning a whole entry later, so resets touch only the count.
util_fix_grade::util_fix_grade() : infos_{{{0}, {1}, {2}, {3}, {4}, {5}}} {}

cube_dungeon_fix_grade_info* util_fix_grade::get(int in_index) {
    // `std::ssize` is signed, so the comparison with an `int` stays signed. The null past the last
    // entry also ends the loop in `cube_dungeon_manager::reset`.
    return in_index >= 0 && in_index < std::ssize(infos_) ? &infos_[in_index] : nullptr;
}

const cube_dungeon_fix_grade_info* util_fix_grade::get(int in_index) const {
    return in_index >= 0 && in_index < std::ssize(infos_) ? &infos_[in_index] : nullptr;
}

void util_fix_grade::load_from_server(const network::reply& in_reply) {
    // Cleared first, so a dungeon the answer does not name ends at 0 and not at its old count.
    for (cube_dungeon_fix_grade_info& info : infos_) info.reset();
    // Fields 1 to 4 holding 0, 4, 3, 6 give dungeon 0 a count of 4 and dungeon 3 a count of 6. A
    // pair whose index is no cube dungeon is passed over.
    for (std::size_t field = 1; field < in_reply.size(); field += 2) {
        if (cube_dungeon_fix_grade_info* const info = get(network::whole_number(in_reply, field)))
            info->count = network::whole_number(in_reply, field + 1);
    }
}

bool cube_dungeon_manager::is_free_enable_day(int in_index) const {
    // Needed for Sunday, which answers true without looking at the index and would make -1 free.
    if (in_index < 0) return false;
    // The two numberings follow different orders, so each day is matched by hand: Wednesday is 4
    // to the server but dungeon 0 here.
    switch (today_) {
    case cube_dungeon_enum::DB_DAY_SUN: return true;
    case cube_dungeon_enum::DB_DAY_MON: return in_index == cube_dungeon_enum::INDEX_DUNGEON_MON;
    case cube_dungeon_enum::DB_DAY_TUE: return in_index == cube_dungeon_enum::INDEX_DUNGEON_TUE;
    case cube_dungeon_enum::DB_DAY_WED: return in_index == cube_dungeon_enum::INDEX_DUNGEON_WED;
    case cube_dungeon_enum::DB_DAY_THU: return in_index == cube_dungeon_enum::INDEX_DUNGEON_THU;
    case cube_dungeon_enum::DB_DAY_FRI: return in_index == cube_dungeon_enum::INDEX_DUNGEON_FRI;
    case cube_dungeon_enum::DB_DAY_SAT: return in_index == cube_dungeon_enum::INDEX_DUNGEON_SAT;
    default: return false;
    }
}

bool cube_dungeon_manager::free_count_use() {
    if (free_count_ < 1) return false;
    // Taken before the server hears of it, so a second call right away already sees one less.
    --free_count_;
    cube_dungeon_connect_manager::getInstance().free_count_sub();
    return true;
}

bool cube_dungeon_manager::free_count_set_from_server(int in_value) {
    if (in_value < 0) return false;
    free_count_ = in_value;
    return true;
}

bool cube_dungeon_manager::today_set_from_server(int in_value) {
    if (in_value < 0) return false;
    today_ = in_value;
    // Only the weekday sets this, so a caller must store the free count first, as the refresh
    // handler does. A refused weekday leaves it as it was.
    is_known_ = true;
    return true;
}

int cube_dungeon_manager::play_count_get(int in_index) const {
    const cube_dungeon_fix_grade_info* const info = fix_grade_.get(in_index);
    return info ? info->count : -1;
}

int cube_dungeon_manager::play_count_add(int in_index) {
    cube_dungeon_fix_grade_info* const info = fix_grade_.get(in_index);
    if (!info) return 0;
    ++info->count;
    cube_dungeon_connect_manager::getInstance().play_count_add(in_index);
    return info->count;
}

bool cube_dungeon_manager::play_count_reset(int in_index) {
    cube_dungeon_fix_grade_info* const info = fix_grade_.get(in_index);
    if (!info) return false;
    info->reset();
    cube_dungeon_connect_manager::getInstance().play_count_reset(in_index);
    return true;
}

bool cube_dungeon_manager::play_count_set_from_server(const network::reply& in_reply,
                                                      const std::vector<std::pair<int, bool>>& in_not_counted) {
    fix_grade_.load_from_server(in_reply);
    // Order decides the result: a server count of 6 with an add, a reset and an add waiting goes
    // to 7, 0 and then 1.
    for (const auto& [index, is_reset] : in_not_counted) apply_not_counted(fix_grade_, index, is_reset);
    dispatch_refresh_play_count();
    return true;
}

std::string cube_dungeon_manager::str_fix_grade(int in_index) const {
    const int count = play_count_get(in_index);
    if (count < 0) return {};
    // With a certain cube at 7, a count of 0 says 7 and a count of 6 says 1. From 7 on the
    // difference would be 0 or less, so the text stays at 1.
    return lang_text(lang_enum::CUBE_FIX, std::max(cube_dungeon_enum::GRADE_A_51_FIX_PLAY_COUNT - count, 1));
}

void cube_dungeon_manager::reset() {
    dungeon_index = -1;
    free_count_ = 0;
    // Monday is only a stand-by value; `is_known_`, cleared below, tells the entry not to rely on
    // it.
    today_ = cube_dungeon_enum::DB_DAY_MON;
    for (int index = 0; cube_dungeon_fix_grade_info* const info = fix_grade_.get(index); ++index) info->reset();
    is_known_ = false;
}

} // namespace packbound::logic::cube_dungeon
