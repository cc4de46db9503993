/*
 * Merges ranking pages and player names, which arrive as flat string lists, into one list of
 * records matched by uid. A page adds or updates records, restores the rank order and then
 * requests the names; the names answer fills them into records that a page has already created.
 */
#include "game/contents/pvp_hero/logic/ranking/ranking_list.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/contents/pvp_hero/logic/pvp_hero_connect_manager.h"

namespace packbound::contents::pvp_hero::logic::ranking {
namespace {

constexpr std::size_t RANKING_GROUP = 5;
constexpr std::size_t NAME_GROUP = 2;

// A number that does not read is 0; a db index that does not read is none.
int number(const std::string& in_text, double in_fallback = 0) {
    return engine::to_int(engine::parse_number(in_text, in_fallback));
}

/// The record of that player, or null.
ranking_data* find(std::vector<ranking_data>& in_records, const std::string& in_uid) {
    const auto found = std::ranges::find(in_records, in_uid, &ranking_data::uid);
    return found == in_records.end() ? nullptr : &*found;
}

} // namespace

bool ranking_list::set_info_from_server(const std::vector<std::string>* in_array) {
    if (!in_array) return false;
    const std::vector<std::string>& values = *in_array;
    std::vector<std::string> uids;
    // Stops at the last whole group: 11 elements give groups at 1 and 6, while 10 give only the
    // one at 1.
    for (std::size_t at = 1; at + RANKING_GROUP <= values.size(); at += RANKING_GROUP) {
        const std::string& uid = values[at];
        const int db_idx = number(values[at + 4], -1);
        if (uid.empty() || db_idx < 0) continue;
        ranking_data* record = find(item_vec_, uid);
        // A known player keeps the stored db index and name. The pointer is good for this pass
        // only, since adding a record can move the others.
        if (!record) record = &item_vec_.emplace_back(ranking_data{uid, db_idx});
        record->win = number(values[at + 1]);
        record->lose = number(values[at + 2]);
        record->rank = number(values[at + 3]);
        uids.push_back(uid);
    }
    // Equal ranks keep their order; last_rank() relies on the highest rank being at the back.
    std::ranges::stable_sort(item_vec_, {}, &ranking_data::rank);
    packbound::logic::pvp_hero::pvp_hero_connect_manager::getInstance().users_name_get(uids);
    return true;
}

bool ranking_list::set_name_from_server(const std::vector<std::string>* in_array) {
    if (!in_array) return false;
    const std::vector<std::string>& values = *in_array;
    for (std::size_t at = 1; at + NAME_GROUP <= values.size(); at += NAME_GROUP) {
        if (values[at].empty()) continue;
        // A name for a uid without a record is dropped.
        if (ranking_data* const record = find(item_vec_, values[at])) record->name = values[at + 1];
    }
    return true;
}

} // namespace packbound::contents::pvp_hero::logic::ranking
