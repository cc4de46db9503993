#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::cube_dungeon {

struct entry_counts;

/// One dungeon's count of entries towards its certain grade-A cube.
struct cube_dungeon_fix_grade_info {
    /// Fixed when it is made.
    const int index = -1;
    int count = 0;
    void reset() { count = 0; }
};

/// The six play counters, found by their dungeon's index.
class util_fix_grade {
public:
    util_fix_grade();
    /// Null for an index that is no cube dungeon.
    cube_dungeon_fix_grade_info* get(int in_index);
    const cube_dungeon_fix_grade_info* get(int in_index) const;
    /// Replaces every count with the server's pairs of index and count, from field 1 on.
    void load_from_server(const network::reply& in_reply);

private:
    // One for each weekday dungeon, numbered from 0.
    std::array<cube_dungeon_fix_grade_info, 6> infos_;
};

/// The weekday dungeons' rules: which one the run plays, which is free today, the free entries and the play counts.
/// The server keeps all but the chosen dungeon; nothing here is saved.
class cube_dungeon_manager : public engine::event_dispatcher, public engine::singleton<cube_dungeon_manager> {
public:
    /// The dungeon of the run under way or last entered; -1 for none.
    int dungeon_index = -1;

    int free_count() const { return free_count_; }
    /// The server's weekday, 1 for Sunday; Monday until the server says otherwise.
    int today() const { return today_; }

    bool is_free_enable_day(int in_index) const;
    /// Spends one free entry at once and tells the server; false when none is left.
    bool free_count_use();
    // A negative value is refused and the old one stays.
    bool free_count_set_from_server(int in_value);
    /// The weekday comes only with the free count, so that both are known from then on.
    bool today_set_from_server(int in_value);

    /// -1 for an index that is no cube dungeon.
    int play_count_get(int in_index) const;
    /// Counts an entry here and on the server; answers the new count, or 0 for an index that is no cube dungeon.
    int play_count_add(int in_index);
    bool play_count_reset(int in_index);
    /// Then the reports still on their way to the server, oldest first, as pairs of index and whether it resets.
    bool play_count_set_from_server(const network::reply& in_reply,
                                    const std::vector<std::pair<int, bool>>& in_not_counted = {});
    /// How many entries remain to the certain grade-A cube, as the screens say it; empty for no cube dungeon.
    std::string str_fix_grade(int in_index) const;

    static constexpr engine::event<> EVENT_REFRESH_FREE_COUNT{"event_refresh_free_count"};
    static constexpr engine::event<> EVENT_REFRESH_PLAY_COUNT{"event_refresh_play_count"};
    void dispatch_refresh_free_count() { dispatch_event(EVENT_REFRESH_FREE_COUNT); }
    void dispatch_refresh_play_count() { dispatch_event(EVENT_REFRESH_PLAY_COUNT); }

    /// Everything, the chosen dungeon too.
    void reset();

private:
    // The entry waits for the server's counts before it offers a way to pay.
    friend struct entry_counts;

    /// False until the server has told the free count and the weekday, and again after `reset`.
    bool is_known() const { return is_known_; }

    int free_count_ = 0;
    int today_ = cube_dungeon_enum::DB_DAY_MON;
    util_fix_grade fix_grade_;
    bool is_known_ = false;
};

} // namespace packbound::logic::cube_dungeon
