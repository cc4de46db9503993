#pragma once

#include "engine/runtime/callback.h"

#include <cstdint>

namespace engine {

// Names a scheduled call; 0 names none. Numbers are never used twice.
using timer_id = std::uint64_t;

// Calls once, on the first turn at least `in_delay_ms` from now, and never on this one.
timer_id set_timeout(callback<> in_callback, double in_delay_ms);
// Calls again and again, at most once a turn.
timer_id set_interval(callback<> in_callback, double in_period_ms);
// Calls on the next turn.
inline void post(callback<> in_callback) { set_timeout(std::move(in_callback), 0); }

// Cancels a call. One that has already run is no error.
void clear_timer(timer_id in_id);
// Cancels every call of one method.
void clear_timers(const object* in_owner, const method_id& in_method);
bool is_timer_pending(timer_id in_id);

namespace detail {
void run_due_timers();
}

} // namespace engine
