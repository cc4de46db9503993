#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::dungeon {

namespace dungeon_cooltime_enum {
inline constexpr int MAX_COUNT = 4;
/// The seconds in which the server refills one entry.
inline constexpr int COOLTIME = 21600;
} // namespace dungeon_cooltime_enum

/// Mirrors the server's count of entries to the boss dungeon and the fire mountain. It is never saved.
class dungeon_cooltime_manager : public engine::event_dispatcher, public engine::singleton<dungeon_cooltime_manager> {
public:
    /// Keeps no clock: the seconds left go to the listeners, whose countdown holds them.
    bool set_info(int in_count, int in_max_count, double in_remain_sec);
    /// Spends one at once and tells the server; false when none is left.
    bool use_count();
    bool reset() {
        count_ = max_count_ = 0;
        is_known_ = false;
        return true;
    }
    unsigned count() const { return count_; }
    unsigned max_count() const { return max_count_; }

    /// The seconds until the next refill.
    static constexpr engine::event<double> EVENT_REFRESH{"event_refresh"};

    /// False until the server has told the count, and again once the game goes offline.
    bool is_known() const { return is_known_; }

private:
    unsigned count_ = 0;
    unsigned max_count_ = 0;
    bool is_known_ = false;
};

} // namespace packbound::logic::dungeon
