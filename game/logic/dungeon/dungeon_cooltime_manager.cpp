#include "game/logic/dungeon/dungeon_cooltime_manager.h"

#include <algorithm>

#include "game/logic/dungeon/dungeon_connect_manager.h"

namespace packbound::logic::dungeon {

bool dungeon_cooltime_manager::set_info(int in_count, int in_max_count, double in_remain_sec) {
    // A count below nothing, as a report still on its way can make it, is none.
    count_ = static_cast<unsigned>(std::max(in_count, 0));
    max_count_ = static_cast<unsigned>(std::max(in_max_count, 0));
    is_known_ = true;
    dispatch_event(EVENT_REFRESH, in_remain_sec);
    return true;
}

bool dungeon_cooltime_manager::use_count() {
    if (count_ < 1) return false;
    --count_;
    dungeon_connect_manager::getInstance().cooltime_sub();
    return true;
}

} // namespace packbound::logic::dungeon
