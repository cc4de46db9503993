#pragma once

#include <optional>
#include <vector>

#include "game/obj/unit/cooltime/cooltime_enum.h"

namespace packbound::obj {

/// One running timer.
struct cooltime_info {
    int type = cooltime_enum::TYPE_NONE;
    double duration = 0;
    double current_time = 0;
    /// It also runs while its fighter is stunned or dazzled.
    bool is_buff_type = false;
    int id = -1;

    double remain_time() const { return duration - current_time; }
};

/// A timer that has just ended or passed a whole second.
struct cooltime_event {
    bool is_end = false;
    cooltime_info timer;
};

/// The timers of one fighter or sub-equipment, in the order in which they were started. An update stops at the first
/// timer that has something to report, so its owner is free to change the list in answer.
class cooltime {
public:
    /// The timer's id, or -1 for a negative type or no duration. A unique timer that runs already starts over.
    int add_item(int in_type, double in_duration, bool in_is_buff_type, bool in_is_unique);
    /// The oldest timer of a type, or null; valid until the list changes.
    const cooltime_info* get_item(int in_type) const;
    double remain_time(int in_type) const;
    bool remove_item(int in_type);
    bool has_buff_type() const;
    /// Drops every timer unreported; ids start again at 0.
    void reset() { *this = {}; }

    /// Advances the timers of one type, or all. A timer that ends has left the list when it is reported.
    std::optional<cooltime_event> update(double in_elapsed_time, int in_type = cooltime_enum::TYPE_NONE);
    std::optional<cooltime_event> update_buff_type(double in_elapsed_time);

private:
    template <class Filter> std::optional<cooltime_event> advance(double in_elapsed_time, Filter in_runs);

    std::vector<cooltime_info> items_;
    int next_id_ = 0;
};

} // namespace packbound::obj
