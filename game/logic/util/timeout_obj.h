#pragma once

#include <utility>

#include "engine/runtime/timer.h"

namespace packbound {

/// Holds at most one delayed call; a new request replaces the pending one. Keep it as a plain member.
class timeout_obj {
public:
    timeout_obj() = default;
    timeout_obj(const timeout_obj&) = delete;
    timeout_obj& operator=(const timeout_obj&) = delete;

    /// False for an empty callback, which leaves the pending call alone.
    bool set_timeout(engine::callback<> in_func, double in_delay_ms) {
        if (!in_func) return false;
        clear_timeout();
        id_ = engine::set_timeout(std::move(in_func), in_delay_ms);
        return true;
    }

    /// False when nothing was asked for since the last clearing.
    bool clear_timeout() {
        if (id_ == 0) return false;
        engine::clear_timer(std::exchange(id_, 0));
        return true;
    }

    void clear() { clear_timeout(); }
    bool is_pending() const { return engine::is_timer_pending(id_); }

private:
    engine::timer_id id_ = 0;
};

} // namespace packbound
