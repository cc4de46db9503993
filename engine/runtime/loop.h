#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace engine {

inline constexpr int FRAME_RATE = 60;
inline constexpr double FRAME_SECONDS = 1.0 / FRAME_RATE;

// The game's one thread. A turn polls the outside world, runs the timers that are due, then tweens, then the frame;
// it ends by committing writes and freeing the objects that nobody owns any more.
class loop : public event_dispatcher, public singleton<loop> {
public:
    // For whatever polls: requests, sockets, sound channels.
    static constexpr event<> TURN_BEGAN{"turn_began"};
    // Both carry the seconds since the last turn.
    static constexpr event<double> TWEEN{"turn_tween"};
    static constexpr event<double> FRAME{"turn_frame"};
    // For whatever commits.
    static constexpr event<> TURN_ENDED{"turn_ended"};

    // Runs one turn, `in_seconds` after the last.
    void turn(double in_seconds = FRAME_SECONDS);
    // Runs as many frames as fit the time, without waiting.
    void run_for(double in_seconds);

    // Milliseconds from the start to this turn.
    double time_ms() const { return time_ms_; }

    // Makes the wall clock start at the given time and move only with the turns.
    void use_virtual_clock(double in_unix_seconds);
    bool is_virtual() const { return is_virtual_; }
    // Milliseconds since 1970.
    double wall_clock_ms() const;

private:
    double time_ms_ = 0;
    double virtual_epoch_ms_ = 0;
    bool is_virtual_ = false;
};

} // namespace engine
