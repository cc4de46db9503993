/*
 * Counts seconds with an interval timer and later charges them to the buff dolls through
 * item_manager. The count survives a stop and a restart, and goes back to 0 only when
 * sub_remain_time charges it.
 */
#include "game/logic/buff_doll/buff_doll_time_manager.h"

#include <utility>

#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::logic::buff_doll {

namespace {

constexpr double TICK_MS = 1000;

// One doll with time left is enough to keep the timer useful.
bool has_doll_time() {
    const auto& items = obj::item_manager::getInstance();
    return items.get_buff_doll_remain_time(obj::item_enum::BUFF_DOLL_TYPE_EXP) > 0 ||
           items.get_buff_doll_remain_time(obj::item_enum::BUFF_DOLL_TYPE_GOLD) > 0;
}

} // namespace

bool buff_doll_time_manager::start_timer() {
    // A second start would overwrite the id of the running timer, which could then no longer be
    // cleared.
    if (!has_doll_time() || is_started_) return false;
    is_started_ = true;
    timer_ = engine::set_interval({this,
                                   [this] {
                                       ++total_sec_;
                                       dispatch_event(EVENT_SEC_UPDATE);
                                   }},
                                  TICK_MS);
    return true;
}

bool buff_doll_time_manager::stop_timer() {
    if (!is_started_) return false;
    is_started_ = false;
    engine::clear_timer(std::exchange(timer_, 0));
    return true;
}

bool buff_doll_time_manager::sub_remain_time() {
    if (total_sec_ < 1) return false;
    auto& items = obj::item_manager::getInstance();
    items.sub_exp_doll_sec(total_sec_);
    items.sub_gold_doll_sec(total_sec_);
    // Zeroed so that the same seconds are not charged twice.
    total_sec_ = 0;
    // Asked only after the charge, which may have used up the last of both dolls' time.
    if (!has_doll_time()) stop_timer();
    return true;
}

} // namespace packbound::logic::buff_doll
