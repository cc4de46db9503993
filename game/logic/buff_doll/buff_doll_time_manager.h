#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "engine/runtime/timer.h"

namespace packbound::logic::buff_doll {

/// Counts the real seconds of battle, and charges them to both buff dolls when a stage ends.
class buff_doll_time_manager : public engine::event_dispatcher, public engine::singleton<buff_doll_time_manager> {
public:
    /// Another second was counted.
    static constexpr engine::event<> EVENT_SEC_UPDATE{"sec_update"};

    /// False when no doll has time or the timer runs already.
    bool start_timer();
    /// Keeps the count, but drops the second that has begun.
    bool stop_timer();
    /// Charges the count to both dolls; false when there is nothing to charge.
    bool sub_remain_time();
    int total_sec() const { return total_sec_; }

private:
    /// A stop clears the platform's timer, so that a restart waits a whole second again.
    engine::timer_id timer_ = 0;
    bool is_started_ = false;
    int total_sec_ = 0;
};

} // namespace packbound::logic::buff_doll
