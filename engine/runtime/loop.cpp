/*
 * Drives the game's time: each turn advances the clock, then calls listeners and timers in a fixed
 * order.
 */
#include "engine/runtime/loop.h"

#include "engine/runtime/numbers.h"
#include "engine/runtime/timer.h"

#include <chrono>

namespace engine {

void loop::turn(double in_seconds) {
    // Time moves first, so everything in the turn sees the new time.
    time_ms_ += in_seconds * 1000;
    dispatch_event(TURN_BEGAN);
    detail::run_due_timers();
    dispatch_event(TWEEN, in_seconds);
    dispatch_event(FRAME, in_seconds);
    dispatch_event(TURN_ENDED);
    collect_objects();
}

void loop::run_for(double in_seconds) {
    // Half a second gives 30 turns.
    for (int left = to_int(round(in_seconds * FRAME_RATE)); left > 0; --left) turn();
}

void loop::use_virtual_clock(double in_unix_seconds) {
    is_virtual_ = true;
    // Subtracting the time already run makes the wall clock read the given time now.
    virtual_epoch_ms_ = in_unix_seconds * 1000 - time_ms_;
}

double loop::wall_clock_ms() const {
    if (is_virtual_) return std::floor(virtual_epoch_ms_ + time_ms_);
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

} // namespace engine
