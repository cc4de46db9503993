#include "game/logic/dungeon/dungeon_cooltime_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/clock.h"

#include "game/logic/dungeon/dungeon_connect_manager.h"

namespace packbound::logic::dungeon {

void dungeon_cooltime_manager::set_info(int in_count, int in_max_count, double in_remain_sec) {
    count_ = std::max(in_count, 0);
    max_count_ = std::max(in_max_count, 0);
    next_refill_at_ = engine::wall_clock_ms() / 1000 + std::max(in_remain_sec, 0.0);
    dispatch_event(EVENT_REFRESH, in_remain_sec);
}

int dungeon_cooltime_manager::remain_seconds() const {
    if (count_ >= max_count_) return 0;
    return static_cast<int>(std::ceil(std::max(0.0, next_refill_at_ - engine::wall_clock_ms() / 1000)));
}

bool dungeon_cooltime_manager::use_count() {
    if (count_ < 1) return false;
    --count_;
    dungeon_connect_manager::getInstance().cooltime_sub();
    return true;
}

} // namespace packbound::logic::dungeon
