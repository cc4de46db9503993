/*
 * Keeps at most one record of the free entries, filled from the server's answer and lowered here
 * as entries are spent. Without a record the count is unknown: it reads as 0 and cannot be set.
 */
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"

#include <algorithm>

#include "game/logic/dungeon/dungeon_connect_manager.h"

namespace packbound::logic::dungeon {

bool dungeon_free_count_info_manager::load_info_from_server(const network::reply* in_reply) {
    if (!in_reply) return false;
    reset();
    // The old record is already gone, so a short answer makes the count unknown again.
    if (in_reply->size() < 2) return true;
    // A count below nothing is none, as set_count stores it.
    info_vec_.emplace_back(in_reply->integer(1))
        .load_from_server(in_reply->integer(1), std::max(in_reply->integer(2), 0));
    return true;
}

bool dungeon_free_count_info_manager::set_count(int in_count) {
    if (info_vec_.empty()) return false;
    info_vec_.front().count(std::max(in_count, 0));
    return true;
}

bool dungeon_free_count_info_manager::use_free_count() {
    if (get_count() < 1) return false;
    dungeon_connect_manager::getInstance().free_count_sub();
    set_count(get_count() - 1);
    return true;
}

} // namespace packbound::logic::dungeon
